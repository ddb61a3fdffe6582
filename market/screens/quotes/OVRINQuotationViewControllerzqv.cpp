/*
 * Puts a title bar and a button box above a pager of four pages and keeps them in step.
 * handlePagerDatas supplies titles and pages, viewDidLoad lays out the views and starts listening
 * for the dot, and appearing, disappearing and page changes end in updateMarketsInSight. Watch
 * list editing travels both ways: handleWatchListEditStatus brings the page's state to the bar,
 * and the Done button ends editing through endWatchListEditing. The page table, childArray and the
 * Page enum share one numbering, so their order has to agree.
 */
#include "market/screens/quotes/OVRINQuotationViewControllerzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "market/bases/widgets/LivePrices.h"
#include "market/screens/quotes/OVRINMarketsViewControllerzqv.h"
#include "market/screens/quotes/OVRINQuotationGuideViewzqv.h"
#include "market/screens/quotes/QuotationPlaceholderPage.h"
#include "market/screens/quotes/QuotationTabPage.h"
#include "market/screens/quotes/QuotesMetrics.h"
#include "market/core/aitracking/OVRINTrackingManagerzqv.h"
#include "market/screens/quotes/OVRINQuotationSettingViewControllerzqv.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/TabBarController.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/pager/PagerView.h"

namespace {

namespace root_metrics = quotes_metrics::root;

// A page's title key and the name under which makePage looks up its class. handlePagerDatas makes
// the Markets page directly, so that entry gives just its title.
struct QuotationPageEntry {
    const char* titleKey;
    const char* className;
};
// In page order; the Markets page is this folder's own.
constexpr QuotationPageEntry kQuotationPages[] = {
    {"Market_WatchList", "OVRINWatchListViewControllerzqv"},
    {"Tab_Markets", "OVRINMarketsViewControllerzqv"},
    {"Symbol_AI_Tracking", "OVRINQuotationTrackingViewControllerzqv"},
    {"Trading_Intelligence", "OVRINIntelligenceViewController"},
};

platform::Button* quotationIconButton(const QString& imageName, double x) {
    auto* button = new platform::Button;
    const QImage image = platform::Images::named(imageName);
    button->setImage(image, platform::ControlState::Normal);
    // The frame takes the image's size in points, its pixels divided by its pixel ratio: 48 by 48
    // pixels at ratio 2 give 24 by 24. A missing image falls back to a kIconSize square, so the
    // button still has an area to tap.
    const QSizeF size = image.isNull() ? QSizeF(root_metrics::kIconSize, root_metrics::kIconSize)
                                       : image.deviceIndependentSize();
    button->setFrame(QRect(int(x), int(root_metrics::kIconY), int(size.width()), int(size.height())));
    return button;
}

} // namespace

OVRINQuotationViewControllerzqv::OVRINQuotationViewControllerzqv() { setPrefersNavigationBarHidden(true); }

// The observers capture this, so they must be gone before the object is.
OVRINQuotationViewControllerzqv::~OVRINQuotationViewControllerzqv() {
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

// Asks the type registry for the class, taking over ownership of what it makes. If it makes
// nothing, a placeholder with the title and class name stands in, so the pager gets a page either
// way. A page that is not a QuotationTabPage is left without a parent page.
platform::ViewController::Ptr OVRINQuotationViewControllerzqv::makePage(const QString& className, const QString& title) {
    platform::ViewController::Ptr page;
    if (auto made = platform::TypeRegistry::shared().create<platform::ViewController>(className))
        page = platform::ViewController::Ptr(made.release());
    else
        page = std::make_shared<QuotationPlaceholderPage>(title, className);
    if (auto* tabPage = dynamic_cast<QuotationTabPage*>(page.get()))
        tabPage->setParentPage(this);
    return page;
}

// Titles come first because makePage is given them by position. The pages are made together and
// once, with a set m_markets as the mark that all four exist. A later call puts the same objects
// back into childArray, so their state is kept.
void OVRINQuotationViewControllerzqv::handlePagerDatas() {
    OVRINNestPagerViewControllerzqv::handlePagerDatas();
    for (const QuotationPageEntry& entry : kQuotationPages)
        titleArray.append(NSLocalizedString(QLatin1String(entry.titleKey)));
    if (!m_markets) {
        m_watchList = makePage(QLatin1String(kQuotationPages[0].className), titleArray.at(0));
        m_markets = std::make_shared<OVRINMarketsViewControllerzqv>();
        m_markets->setParentPage(this);
        m_tracking = makePage(QLatin1String(kQuotationPages[2].className), titleArray.at(2));
        m_intelligence = makePage(QLatin1String(kQuotationPages[3].className), titleArray.at(3));
    }
    childArray = {m_watchList, m_markets, m_tracking, m_intelligence};
}

void OVRINQuotationViewControllerzqv::viewDidLoad() {
    OVRINNestPagerViewControllerzqv::viewDidLoad();
    ovrin_setupViews();
    // Both observers are in place before startNotifying runs, so a notification posted once
    // polling starts is not missed.
    auto& center = platform::NotificationCenter::defaultCenter();
    center.addObserver(this, kMarketFluctuationShowNotification,
                       [this](const platform::Notification&) { ovrin_showMarketFluctuationDot(); });
    center.addObserver(this, kMarketFluctuationHideNotification,
                       [this](const platform::Notification&) { ovrin_hideMarketFluctuationDot(); });
    // The market-fluctuation poll runs from the first showing of the quote tab, whose title
    // bar carries its red dot; a tab made again later finds it running.
    OVRINTrackingManagerzqv::sharedManager().startNotifying();
}

void OVRINQuotationViewControllerzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_buttonBox = new platform::View;
    m_buttonBox->setObjectName(QStringLiteral("quotationButtons"));
    m_buttonBox->resize(int(root_metrics::kBoxWidth), int(root_metrics::kBoxHeight));
    m_searchButton = quotationIconButton(root_metrics::kSearchImage, root_metrics::kSearchX);
    m_searchButton->setObjectName(QStringLiteral("quotationSearch"));
    m_settingButton = quotationIconButton(root_metrics::kSettingImage, root_metrics::kSettingX);
    m_settingButton->setObjectName(QStringLiteral("quotationSetting"));
    m_completeButton = createButtonWithText(NSLocalizedString(QStringLiteral("Deal_Complete")), theme.titleColor,
                                            platform::Fonts::system(root_metrics::kDoneFont, platform::FontWeight::Medium));
    m_completeButton->sizeToFit();
    m_completeButton->setHidden(true);
    for (platform::Button* button : {m_searchButton, m_settingButton, m_completeButton})
        ovrin_add(m_buttonBox, button);
    ovrin_makeLayouts(m_completeButton, [](platform::ConstraintMaker& make) {
        make.right().equalTo(-root_metrics::kDoneRight);
        make.centerY().equalTo(0);
    });

    CategoryTitleView* bar = categoryView();
    bar->setAverageCellSpacingEnabled(false);
    bar->setCellWidthIncrement(root_metrics::kTitleWidthIncrement);
    bar->setTitleFont(platform::Fonts::bold(root_metrics::kTitleFont));
    bar->setTitleSelectedFont(platform::Fonts::bold(root_metrics::kSelectedTitleFont));
    setOvrin_background(bar, theme.backgroundColor);
    setOvrin_background(bar->collectionView(), theme.backgroundColor);
    bar->setIndicators({});
    ovrin_add(view(), bar);
    ovrin_add(view(), m_buttonBox);

    const double barTop = ZQHDeviceInfo::safeAreaTopAdapter(root_metrics::kStatusBar);
    // The box and the bar depend on each other: the box takes its vertical centre from the bar,
    // and the bar takes its right end from the box, stopping kBoxGap short of it.
    ovrin_makeLayouts(m_buttonBox, [bar](platform::ConstraintMaker& make) {
        make.right().equalTo(0);
        make.centerY().equalTo(bar);
        make.width().equalTo(root_metrics::kBoxWidth);
        make.height().equalTo(root_metrics::kBoxHeight);
    });
    ovrin_remakeLayouts(bar, [this, barTop](platform::ConstraintMaker& make) {
        make.left().equalTo(0);
        make.right().equalTo(platform::anchors(m_buttonBox).left).offset(-root_metrics::kBoxGap);
        make.top().equalTo(barTop);
        make.height().equalTo(root_metrics::kBarHeight);
    });
    // The pager begins where the bar ends, so kBarHeight serves as the bar's height and again in
    // this offset. Changing one use alone would leave a gap or an overlap.
    ovrin_remakeLayouts(pager(), [](platform::ConstraintMaker& make) {
        make.top().equalTo(ZQHDeviceInfo::safeAreaTopAdapter(root_metrics::kStatusBar + root_metrics::kBarHeight));
        make.left().right().bottom().equalTo(0);
    });
    bar->reloadData();
    // Under the title bar while the prices are not live; the lists redraw their own rows.
    live_prices::addSign(*view(), {}, bar);

    m_searchButton->addAction(platform::ControlEvent::TouchUpInside, [this] { openSearch(); });
    m_settingButton->addAction(platform::ControlEvent::TouchUpInside, [this] { openSettings(); });
    m_completeButton->addAction(platform::ControlEvent::TouchUpInside, [this] { endWatchListEditing(); });
    view()->layoutIfNeeded();
}

// m_guide is a QPointer and becomes null by itself once the guide is deleted. Until then it keeps
// a second guide from being stacked when the screen appears again. The stored key is just read
// here, so showing the guide does not mark it as seen.
void OVRINQuotationViewControllerzqv::showGuideOnFirstVisit() {
    // Shown when the quote tab is first on screen, not when its page is made: a tab bar
    // made again (after a language change) loads the page behind another tab.
    if (m_guide || platform::UserDefaults::standard().boolean(kQuotationListFirstAppearKey))
        return;
    // With the tab bar controller's view as parent the guide also lies over the tab bar. Without
    // such a controller it covers this screen alone.
    platform::View* cover = view();
    if (platform::TabBarController* tabs = tabBarController())
        cover = tabs->view();
    auto* guide = new OVRINQuotationGuideViewzqv;
    m_guide = guide;
    ovrin_add(cover, guide);
    guide->raise();
}

void OVRINQuotationViewControllerzqv::viewDidAppear(bool animated) {
    OVRINNestPagerViewControllerzqv::viewDidAppear(animated);
    m_onScreen = true;
    showGuideOnFirstVisit();
    updateMarketsInSight();
}

void OVRINQuotationViewControllerzqv::viewWillDisappear(bool animated) {
    OVRINNestPagerViewControllerzqv::viewWillDisappear(animated);
    m_onScreen = false;
    updateMarketsInSight();
}

void OVRINQuotationViewControllerzqv::pagerDidScrollToIndex(PagerView&, int) { updateMarketsInSight(); }

// Works the answer out anew on each call: on screen with page 1 current gives true, with page 0
// false, and off screen false whatever the page. viewDidAppear and viewWillDisappear must
// therefore set m_onScreen before calling. The pointer test allows calls before the pages exist.
void OVRINQuotationViewControllerzqv::updateMarketsInSight() {
    if (m_markets && pager())
        m_markets->setPageInSight(m_onScreen && pager()->currentIndex() == int(Page::Markets));
}

QWidget* OVRINQuotationViewControllerzqv::viewForPinSectionHeaderInPagerView(PagerView&) {
    // Made on first request and kept. The QPointer turns null if the view is deleted elsewhere,
    // and the next request then makes a new one.
    if (!m_emptyPinned)
        m_emptyPinned = new platform::View;
    return m_emptyPinned;
}

double OVRINQuotationViewControllerzqv::heightForPinSectionHeaderInPagerView(PagerView&) { return 0; }

void OVRINQuotationViewControllerzqv::selectTab(int index) { OVRINNestPagerViewControllerzqv::selectTab(index); }

void OVRINQuotationViewControllerzqv::selectShare() {
    // Called for its effect: loading the view makes the pages. On a screen not yet loaded,
    // m_markets would still be null below.
    view();
    selectTab(int(Page::Markets));
    m_markets->selectShare();
}

QuotationTabPage* OVRINQuotationViewControllerzqv::watchListPage() const {
    return dynamic_cast<QuotationTabPage*>(m_watchList.get());
}

void OVRINQuotationViewControllerzqv::handleWatchListEditStatus() {
    if (QuotationTabPage* page = watchListPage())
        handleWatchList(page->editFlag());
}

// Needs the buttons from ovrin_setupViews, so the screen must be loaded. Every control is set from
// the one flag, so a repeated call leaves the same state.
void OVRINQuotationViewControllerzqv::handleWatchList(bool editing) {
    m_completeButton->setHidden(!editing);
    m_searchButton->setHidden(editing);
    m_settingButton->setHidden(editing);
    categoryView()->setUserInteractionEnabled(!editing);
    pager()->listContainerScrollView()->setScrollEnabled(!editing);
}

// Clears the page's flag first, then the bar. The bar is reset even when the watch list is no
// QuotationTabPage, so titles and swipes do not stay blocked.
void OVRINQuotationViewControllerzqv::endWatchListEditing() {
    if (QuotationTabPage* page = watchListPage())
        page->setEditFlag(false);
    handleWatchList(false);
}

// Builds one state per title, in bar order. The tracking title is found by its text, not its
// position: with four distinct titles in page order the list is false, false, true, false.
void OVRINQuotationViewControllerzqv::ovrin_showMarketFluctuationDot() {
    const QString tracking = NSLocalizedString(QStringLiteral("Symbol_AI_Tracking"));
    QList<bool> states;
    for (const QString& title : std::as_const(titleArray))
        states.append(title == tracking);
    updateDotStates(states);
}

void OVRINQuotationViewControllerzqv::ovrin_hideMarketFluctuationDot() {
    updateDotStates(QList<bool>(titleArray.size(), false));
}

void OVRINQuotationViewControllerzqv::openSearch() {
    // The add-to-watch-list screen, opened ready to type a search.
    OVRINRouterzqv::openURLString(
        OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"), QStringLiteral("/quotation/add")) +
            QStringLiteral("?search=true"),
        nullptr);
}

// Makes a new page each time, so its draft starts from the current settings. The bottom bar flag
// is set before the push, which acts on it. Without a navigation controller nothing opens.
void OVRINQuotationViewControllerzqv::openSettings() {
    platform::NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    auto settings = std::make_shared<OVRINQuotationSettingViewControllerzqv>();
    settings->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(settings, true);
}
