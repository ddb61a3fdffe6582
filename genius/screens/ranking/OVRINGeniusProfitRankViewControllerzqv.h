#pragma once

// The daily profit ranking tab of the rankings page: the signed-in user's own result above
// a column header with the chosen day, and the day's ranking 20 at a time (pull down for
// the first page again, scroll on for the next). The day chooser opens from the header's
// day button over a dimmed page; choosing a day loads its first page. When the day list
// cannot be loaded, the network-error overlay's button asks for it again.

#include "genius/core/rankdata/OVRINProfitRankModelzqv.h"
#include "ui/list/PagedList.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"

#include <QPointer>
#include <optional>

class OVRINProfitRankHeaderViewzqv;
class OVRINProfitRankCurrentViewzqv;
class OVRINProfitRankDateViewzqv;

class OVRINGeniusProfitRankViewControllerzqv : public OVRINCommonPagerChildViewControllerzqv {
    Q_OBJECT
public:
    static constexpr int kPageSize = 20;

    OVRINGeniusProfitRankViewControllerzqv();

    OVRINProfitRankHeaderViewzqv* header() const { return m_header; }
    OVRINProfitRankCurrentViewzqv* currentView() const { return m_currentView; }
    OVRINProfitRankDateViewzqv* dateView() const { return m_dateView; }
    platform::View* cover() const { return m_cover; }
    qint64 daysAgo() const { return m_daysAgo; }
    const std::optional<OVRINProfitRankListModelzqv>& current() const { return m_current; }

    void ovrin_requestDate();
    // Asks for the page last asked for again (page 1 at first) of the chosen day.
    void ovrin_requestProfit();

    platform::TableView::Style tableViewStyle() const override { return platform::TableView::Style::Plain; }
    int numberOfSections(platform::TableView&) override { return 1; }
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void ovrin_setupViews();
    void showChooser(bool open);
    void takePage(const OVRINResponseResultzqv& result, unsigned page);
    void showEmptyState();

    platform::View* m_top = nullptr;
    OVRINProfitRankHeaderViewzqv* m_header = nullptr;
    OVRINProfitRankCurrentViewzqv* m_currentView = nullptr;
    OVRINProfitRankDateViewzqv* m_dateView = nullptr;
    platform::View* m_cover = nullptr;
    qint64 m_daysAgo = 0;
    std::optional<OVRINProfitRankListModelzqv> m_current;
    kit::PagedList m_paging;
};
