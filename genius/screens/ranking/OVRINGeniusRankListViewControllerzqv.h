#pragma once

// The genius ranking tab of the rankings page: the ranking header (period switch, podium)
// as the table header and one row per genius from the fourth place on. The week shows
// first; the header's switch shows the other period, and pull-down reads the chosen one
// again. The rows are the chosen period's live ranking (RankingsByPeriod): read each time
// the page comes into sight and when the app returns to the front, and changed as the server
// tells while the page is open (a ranked genius's closed deal, a new period), so a late
// answer for the period left behind never replaces the chosen one. A row opens the genius's profile. A bar at the
// bottom (the user's avatar, "my copy-trading data" and a button) opens the user's own
// copy-trading data, or the sign-in for a user signed out.

#include "genius/core/rankdata/OVRINGeniusRankModelzqv.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"

#include <QPointer>
#include <optional>
#include <utility>

#include "genius/screens/ranking/OVRINGeniusRankHeaderViewzqv.h"
class LiveBinding;
class OVRINGeniusRankHeaderDateViewzqv;
namespace platform {
class Button;
class ImageView;
class Label;
class View;
} // namespace platform

class OVRINGeniusRankListViewControllerzqv : public OVRINCommonPagerChildViewControllerzqv {
    Q_OBJECT
public:
    OVRINGeniusRankListViewControllerzqv();

    bool isMonth = false;
    QPointer<platform::ViewController> weakSuperVC;
    OVRINGeniusRankHeaderViewzqv* header() const { return m_header; }
    OVRINGeniusRankHeaderDateViewzqv* dateHeader() const { return m_dateHeader; }
    // The ranking shown (the chosen period's), and whether it is the month's.
    const std::optional<OVRINGeniusRankModelzqv>& ranking() const;
    bool rankingIsMonth() const { return isMonth && ranking().has_value(); }

    // Reads the chosen period's ranking again (a pull).
    void ovrin_request();

    int numberOfSections(platform::TableView&) override { return 1; }
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

    platform::View* bottomBar() const { return m_bottomBar; }
    platform::ImageView* bottomAvatar() const { return m_bottomAvatar; }
    platform::Label* bottomLabel() const { return m_bottomLabel; }
    platform::Button* bottomButton() const { return m_bottomButton; }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    // The chosen period's ranking from now on.
    void showRanking();
    void drawRanking();
    void ovrin_setupBottom();
    void bottomTapped();

    QPointer<OVRINGeniusRankHeaderViewzqv> m_header;
    platform::View* m_bottomBar = nullptr;
    platform::ImageView* m_bottomAvatar = nullptr;
    platform::Label* m_bottomLabel = nullptr;
    platform::Button* m_bottomButton = nullptr;
    OVRINGeniusRankHeaderDateViewzqv* m_dateHeader = nullptr;
    LiveBinding* m_live = nullptr;
};
