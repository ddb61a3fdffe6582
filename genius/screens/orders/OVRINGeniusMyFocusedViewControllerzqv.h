#pragma once

// The geniuses the signed-in user watches, page by page: avatar, badge, nickname, weekly
// rate and the watch toggle. A row opens the genius's profile; the toggle stops or starts
// watching (a signed-out user is sent to sign in). An unwatched genius stays in the list
// with the watch button until the next refresh.

#include "genius/core/model/OVRINGeniusFocusListModelzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"
#include "ui/list/PagedList.h"

#include <memory>

class OVRINGeniusMyFocusedViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    using Item = std::shared_ptr<OVRINGeniusFocusListModelzqv>;

    OVRINGeniusMyFocusedViewControllerzqv();

    // Requests the current page.
    void ovrin_request();
    // Watches (true) or stops watching the genius. The genius's watch flag keeps the state
    // the server holds until the server has accepted the new one; a refusal is shown.
    void ovrin_request(bool followFlag, const QString& masterUseId);

    Item itemAt(int row);

    int numberOfSections(platform::TableView&) override { return 1; }
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    void ovrin_setupViews();
    // Sets the watch flag of the genius's rows.
    void setWatchFlag(const QString& masterId, bool followFlag);

    kit::PagedList m_paging;
};
