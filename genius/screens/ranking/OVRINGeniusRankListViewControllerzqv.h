#pragma once

// The genius ranking tab of the rankings page: the ranking header (period switch, podium)
// as the table header and one row per genius from the fourth place on. The week loads
// first; the header's switch loads the other period, and pull-down loads the chosen one
// again. Only the answer to the newest request is shown, so a late answer for the period
// left behind never replaces the chosen one. The chosen period is asked again each time the
// page comes into sight again and when the app returns to the front while it is in sight,
// so that a genius's closed deal shows without a tap. A row opens the genius's profile. A bar at the
// bottom (the user's avatar, "my copy-trading data" and a button) opens the user's own
// copy-trading data, or the sign-in for a user signed out.

#include "genius/core/rankdata/OVRINGeniusRankModelzqv.h"
#include "platform/core/LatestRequest.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"

#include <QPointer>
#include <optional>
#include <utility>

#include "genius/screens/ranking/OVRINGeniusRankHeaderViewzqv.h"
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
    // The ranking shown, with the period it was asked for.
    const std::optional<OVRINGeniusRankModelzqv>& ranking() const { return m_ranking; }
    bool rankingIsMonth() const { return m_rankingIsMonth; }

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
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void take(const OVRINResponseResultzqv& result, bool month);
    void ovrin_setupBottom();
    void bottomTapped();

    QPointer<OVRINGeniusRankHeaderViewzqv> m_header;
    platform::View* m_bottomBar = nullptr;
    platform::ImageView* m_bottomAvatar = nullptr;
    platform::Label* m_bottomLabel = nullptr;
    platform::Button* m_bottomButton = nullptr;
    OVRINGeniusRankHeaderDateViewzqv* m_dateHeader = nullptr;
    std::optional<OVRINGeniusRankModelzqv> m_ranking;
    bool m_rankingIsMonth = false;
    platform::LatestRequest m_latest;
    bool m_appeared = false;
};
