#pragma once

// The genius ranking tab of the rankings page: the ranking header (period switch, podium)
// as the table header and one row per genius from the fourth place on. The week loads
// first; the header's switch loads the other period, and pull-down loads the chosen one
// again. Only the answer to the newest request is shown, so a late answer for the period
// left behind never replaces the chosen one. A row opens the genius's profile.

#include "genius/rankcore/OVRINGeniusRankModelzqv.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"

#include <QPointer>
#include <optional>

#include "genius/ranking/OVRINGeniusRankHeaderViewzqv.h"
class OVRINGeniusRankHeaderDateViewzqv;

class OVRINGeniusRankListViewControllerzqv : public OVRINCommonPagerChildViewControllerzqv {
    Q_OBJECT
public:
    OVRINGeniusRankListViewControllerzqv();

    bool isMonth = false;
    QPointer<platform::ViewController> weakSuperVC;
    OVRINGeniusRankHeaderViewzqv* header() const { return m_header; }
    OVRINGeniusRankHeaderDateViewzqv* dateHeader() const { return m_dateHeader; }
    // The ranking shown, with the period it was asked for.
    const std::optional<OVRINGeniusRankModelzqv>& ranking() const { return m_ranking; }
    bool rankingIsMonth() const { return m_rankingIsMonth; }

    void ovrin_request();

    int numberOfSections(platform::TableView&) override { return 1; }
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    void take(const OVRINResponseResultzqv& result, bool month);

    QPointer<OVRINGeniusRankHeaderViewzqv> m_header;
    OVRINGeniusRankHeaderDateViewzqv* m_dateHeader = nullptr;
    std::optional<OVRINGeniusRankModelzqv> m_ranking;
    bool m_rankingIsMonth = false;
    quint64 m_serial = 0;
};
