#pragma once

// The daily profit ranking tab of the rankings page: the signed-in user's own result above
// a column header with the chosen day, and the day's ranking 20 at a time (pull down for
// the first page again, scroll on for the next). The day chooser opens from the header's
// day button over a dimmed page; choosing a day shows its ranking. The days and each day's
// ranking are live states (RankingsByPeriod): read when the page appears and on the return
// to the front, changed as the server tells while the page is open (a deal booked, a new
// day). When the day list cannot be read, the network-error overlay's button asks again.

#include "genius/core/rankdata/OVRINProfitRankModelzqv.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"

#include <QPointer>
#include <optional>

class LiveBinding;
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
    // The user's own result on the chosen day.
    std::optional<OVRINProfitRankListModelzqv> current() const;

    // Reads the days again, under the loading overlay.
    void ovrin_requestDate();
    // Adds the next page of the chosen day.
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
    void drawDays();
    // The day's ranking from now on.
    void showDay(qint64 daysAgo);
    void drawDay();
    void showEmptyState();

    platform::View* m_top = nullptr;
    OVRINProfitRankHeaderViewzqv* m_header = nullptr;
    OVRINProfitRankCurrentViewzqv* m_currentView = nullptr;
    OVRINProfitRankDateViewzqv* m_dateView = nullptr;
    platform::View* m_cover = nullptr;
    qint64 m_daysAgo = 0;
    LiveBinding* m_day = nullptr;
};
