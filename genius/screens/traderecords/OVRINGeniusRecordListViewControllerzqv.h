#pragma once

// The weeks (or, with isMonth, the months) of the signed-in user's genius history, page
// by page: one section per period with its head and its progress cell.

#include "genius/core/model/OVRINGeniusPerformanceModels.h"
#include "ui/list/PagedList.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"

#include <QPointer>
#include <optional>

class OVRINGeniusRecordListViewControllerzqv : public OVRINCommonPagerChildViewControllerzqv {
    Q_OBJECT
public:
    OVRINGeniusRecordListViewControllerzqv();

    bool isMonth = false;
    QPointer<platform::ViewController> weakSuperVC;

    void ovrin_request();
    std::optional<OVRINGeniusRecordModelzqv> recordAt(int index) const;

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView&, int) override { return 1; }
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForHeader(platform::TableView& table, int section) override;
    QWidget* viewForHeader(platform::TableView& table, int section) override;

protected:
    void viewDidLoad() override;

private:
    void ovrin_setupViews();

    kit::PagedList m_paging;
};
