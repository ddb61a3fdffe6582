/*
 * Sets up a pager of five pages and the title bar pinned above them. handlePagerDatas supplies the
 * titles and the page controllers, viewDidLoad hides the navigation bar and styles the title bar,
 * and the two pinned-header methods give the pager the height and the view that carry the bar. The
 * keywords, the titles and the pages are separate lists tied only by position, so they must be
 * reordered together.
 */
#include "genius/screens/ranking/OVRINCommunityViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "genius/screens/ranking/OVRINCommunityFollowPagerViewControllerzqv.h"
#include "genius/screens/ranking/RankingMetrics.h"
#include "genius/screens/ranking/RankingParts.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/view/Font.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

namespace {

constexpr double kCommunityStatusFallback = 20;
constexpr double kCommunityBarArea = 44;
constexpr int kCommunityBarGap = 2;
constexpr int kCommunityBarHeight = 40;
constexpr double kCommunityTitleExtra = 15;

// Creates a page from its registered class name and moves it from unique to shared ownership. An
// unknown name gives a plain controller rather than null, so the page list keeps its length and
// later pages keep their index.
platform::ViewController::Ptr communityPage(const char* className) {
    std::unique_ptr<platform::ViewController> made =
        platform::TypeRegistry::shared().create<platform::ViewController>(QLatin1String(className));
    if (made)
        return platform::ViewController::Ptr(made.release());
    return std::make_shared<platform::ViewController>();
}

} // namespace

QStringList OVRINCommunityViewControllerzqv::keywords() {
    // The position is the page index: "calendar" stands at 2, as do the calendar title and
    // m_calendar in handlePagerDatas.
    return {QStringLiteral("master"), QStringLiteral("living"), QStringLiteral("calendar"), QStringLiteral("analysis"),
            QStringLiteral("news")};
}

OVRINCommunityViewControllerzqv::OVRINCommunityViewControllerzqv() = default;

void OVRINCommunityViewControllerzqv::viewDidLoad() {
    // The base loads first; ovrin_setupViews then styles the title bar that categoryView()
    // returns.
    OVRINNestPagerViewControllerzqv::viewDidLoad();
    setPrefersNavigationBarHidden(true);
    if (platform::NavigationController* nav = navigationController())
        nav->setNavigationBarHidden(true, false);
    ovrin_setupViews();
}

void OVRINCommunityViewControllerzqv::handlePagerDatas() {
    OVRINNestPagerViewControllerzqv::handlePagerDatas();
    titleArray = {NSLocalizedString(QStringLiteral("Home_Genius_Follow_For_Ovrin")),
                  NSLocalizedString(QStringLiteral("Living_Live_Stream")),
                  NSLocalizedString(QStringLiteral("Calendar_Financial_Calendar")),
                  NSLocalizedString(QStringLiteral("Home_Market_Analysize")), NSLocalizedString(QStringLiteral("Home_News"))};
    m_follow = std::make_shared<OVRINCommunityFollowPagerViewControllerzqv>();
    m_living = communityPage("OVRINLivingPagerViewControllerzqv");
    m_calendar = communityPage("OVRINFinancialCalendarViewControllerzqv");
    m_analyze = communityPage("OVRINHomeAnalyzeViewControllerzqv");
    m_news = communityPage("OVRINHomeNewsViewControllerzqv");
    // The members and this list refer to the same controllers, so the accessors give the pages the
    // pager really shows. The order here is the page order, not that of the member declarations.
    childArray = {m_follow, m_living, m_calendar, m_analyze, m_news};
}

void OVRINCommunityViewControllerzqv::ovrin_setupViews() {
    const QColor background = OVRINThemeManagerzqv::sharedManager().backgroundColor;
    view()->setBackgroundColor(background);
    CategoryTitleView* bar = categoryView();
    if (!bar)
        return;
    bar->setBackgroundColor(background);
    if (bar->collectionView())
        bar->collectionView()->setBackgroundColor(background);
    // Titles are not spread evenly over the bar; each cell is sized by its title plus a fixed 15.
    bar->setAverageCellSpacingEnabled(false);
    bar->setCellWidthIncrement(kCommunityTitleExtra);
    bar->setTitleFont(platform::Fonts::bold(genius_ranking_metrics::kCommunityPageBarTitleFont));
    bar->setTitleSelectedFont(platform::Fonts::bold(genius_ranking_metrics::kCommunityPageBarTitleSelectedFont));
    bar->setIndicators({});
    // Reloaded last, so that the cells are built with the fonts, widths and empty indicator list
    // set above.
    bar->reloadData();
}

// The base class is named explicitly, since an unqualified call would come back to this override
// without end.
void OVRINCommunityViewControllerzqv::selectTab(int index) { OVRINNestPagerViewControllerzqv::selectTab(index); }

double OVRINCommunityViewControllerzqv::heightForPinSectionHeaderInPagerView(PagerView&) {
    // With a top inset of 20 this gives 64. The sum is cut to a whole number, so a fractional
    // inset does not yield a fractional header.
    return double(int(ZQHDeviceInfo::safeAreaTopAdapter(kCommunityStatusFallback) + kCommunityBarArea));
}

QWidget* OVRINCommunityViewControllerzqv::viewForPinSectionHeaderInPagerView(PagerView& pager) {
    const int width = int(ranking_parts::portraitWidth());
    // Each call makes a new header, while the title bar is the one the pager already owns and is
    // put into the new header.
    auto* header = new platform::View;
    header->setObjectName(QStringLiteral("communityPinnedHeader"));
    // Uses the same method that reports the height to the pager, so the view and the room kept for
    // it cannot differ.
    header->setFrame(QRect(0, 0, width, int(heightForPinSectionHeaderInPagerView(pager))));
    header->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().backgroundColor);
    if (CategoryTitleView* bar = categoryView()) {
        ovrin_add(header, bar);
        // With an inset of 20 the bar runs from 22 to 62 in a header of 64, leaving 2 above it in
        // the bar area and 2 below.
        const int top = int(ZQHDeviceInfo::safeAreaTopAdapter(kCommunityStatusFallback)) + kCommunityBarGap;
        // Remade rather than added to, because the bar may still carry constraints to a header
        // from an earlier call.
        ovrin_remakeLayouts(bar, [header, top, width](platform::ConstraintMaker& make) {
            make.left().equalTo(header);
            make.top().equalTo(header).offset(top);
            make.width().equalTo(width);
            make.height().equalTo(kCommunityBarHeight);
        });
    }
    return header;
}
