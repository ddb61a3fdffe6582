#pragma once

#include "market/core/warnings/OVRINQuotationWarningAllModelzqv.h"
#include "market/core/model/OVRINCategorySymbolModelzqv.h"
#include "platform/core/LatestRequest.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

namespace platform {
class Button;
}
class OVRINQuotationWarningAllActionViewzqv;
class OVRINQuotationWarningAllTopViewzqv;
class OVRINQuotationWarningTipViewzqv;

// Every price alert of the user, one group per symbol as the server groups them: a
// category filter, the master switch for price-alert messages, each symbol's live bid
// and ask, swipe to delete one alert, and an edit mode that deletes whole groups.
//
// The list shown is always that of the chosen category chip: an answer for another
// category than the one chosen now (a late one after a quick change of chip) is dropped.
class OVRINQuotationWarningAllViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINQuotationWarningAllViewControllerzqv();

    bool editingFlag() const { return m_editingFlag; }
    QList<OVRINQuotationWarningAllModelPtr> groups();
    OVRINQuotationWarningTipViewzqv* tipView() const { return m_tipView; }
    OVRINQuotationWarningAllTopViewzqv* topView() const { return m_topView; }
    OVRINQuotationWarningAllActionViewzqv* actionView() const { return m_actionView; }
    platform::Button* manageButton() const { return m_manageButton; }

    // Loads the groups of the category (none: all categories).
    void ovrin_request(const OVRINCategorySymbolModelzqv* category);
    void ovrin_handleTip();
    void ovrin_handleActionViewShow(bool show);
    void ovrin_handleActionView();
    void ovrin_selectAll();
    void ovrin_unselectAll();
    void ovrin_delete();
    void ovrin_deleteWithModel(const OVRINQuotationWarningModelPtr& alert);
    void setEditing(bool editing);

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForHeader(platform::TableView& table, int section) override;
    double heightForFooter(platform::TableView& table, int section) override;
    QWidget* viewForHeader(platform::TableView& table, int section) override;
    QWidget* viewForFooter(platform::TableView& table, int section) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;
    QList<platform::SwipeAction> trailingSwipeActions(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void ovrin_setupViews();
    void ovrin_deleteRequest();
    void showEmptyStateIfNeeded();
    OVRINQuotationWarningAllModelPtr groupAt(int section);

    bool m_editingFlag = false;
    platform::LatestRequest m_latestRequest;
    OVRINQuotationWarningTipViewzqv* m_tipView = nullptr;
    OVRINQuotationWarningAllTopViewzqv* m_topView = nullptr;
    OVRINQuotationWarningAllActionViewzqv* m_actionView = nullptr;
    platform::Button* m_manageButton = nullptr;
};
