/*
 * Runs the page of one symbol around the chart tab, m_chart, which is asked for the symbol and its
 * bundle each time they are needed. The chart must exist first: instanceWithParms makes it,
 * handlePagerDatas lists it with the optional tabs, and viewDidLoad builds the bars, the trade bar
 * and the switcher. Afterwards handleHeader, updateHeader and updatePosition read the chart's
 * current data and either refresh the views in place or rebuild them. A change of symbol goes
 * through reset, which passes the new code to the tabs. The views are held in QPointers, which
 * turn null when a widget is destroyed, hence the many null tests.
 */
#include "market/screens/symbol/OVRINQuotationDetailPagerControllerzqv.h"

#include "market/bases/floating/FloatingTargetPage.h"
#include "services/router/OVRINRouterzqv.h"
#include "market/bases/widgets/LivePrices.h"

#include <QEvent>
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIImage+TintColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/core/manager/OVRINQuotationManagerzqv.h"
#include "market/screens/symbol/SymbolPanelMetrics.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/core/Clock.h"
#include "platform/ui/view/Animator.h"
#include "platform/ui/view/Font.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/desk/OrderDesk.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UIButton+Loading.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "user/core/session/OVRINUserManagerzqv.h"

namespace page_m = detail_page_metrics;

namespace {

// These names are looked up in the type registry at run time, so the page does not depend on the
// headers of those screens. When a lookup gives null, the tab is left out or the tap on the alert
// ends without a page.
const QString kDetailPageWarningPage = QStringLiteral("OVRINQuotationWarningViewControllerzqv");
const QString kDetailPageAnalysisPage = QStringLiteral("OVRINHomeAnalyzeViewControllerzqv");
const QString kDetailPageFollowFeed = QStringLiteral("OVRINGeniusFollowViewControllerzqv");

// `from` goes to the router as it is and may be null: the watch star passes the page, the price
// alert passes nullptr.
void openLoginFrom(platform::ViewController* from) {
    OVRINRouterzqv::openURLString(
        OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"), QStringLiteral("/app/login")), from);
}

} // namespace

OVRINQuotationDetailPagerControllerzqv::OVRINQuotationDetailPagerControllerzqv() = default;

OVRINQuotationDetailPagerControllerzqv::~OVRINQuotationDetailPagerControllerzqv() {
    // The observer's block captures a bare `this`, so it must be gone before the page is.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    // The switcher is a child of the key window, not of this page's view, so it would outlive the
    // page. If the window has destroyed it already, the QPointer is null and nothing is done.
    if (m_changeView)
        m_changeView->deleteLater();
}

platform::ViewController::Ptr OVRINQuotationDetailPagerControllerzqv::instanceWithParms(const QVariantMap& parms) {
    QVariantMap params = parms;
    // A caller may give just the code; the chart then still finds a "desc" key, with an empty
    // text.
    if (!params.contains(QStringLiteral("desc")))
        params.insert(QStringLiteral("desc"), QStringLiteral(""));
    // Until this line has run symbolModel() answers null, and the methods that depend on the chart
    // return early.
    m_chart = OVRINBaseQuotationDetailViewControllerzqv::instanceWithParms<OVRINQuotationDetailViewControllerzqv>(params);
    m_chart->setWeakSuperVC(this);
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kSubmitOrderSuccessNotification, [this](const platform::Notification& notification) {
            const QString code = notification.userInfo.value(QStringLiteral("symbolCode")).toString();
            const auto bundle = m_chart->symbolDetailNewModel();
            // The code is compared with the bundle held when the notice arrives, so an order on
            // another symbol causes no reload, nor does one that comes before the first bundle.
            if (bundle && code == bundle->symbolCode)
                reload();
        });
    // The page must already be owned by a shared pointer here.
    return sharedFromThis();
}

std::shared_ptr<OVRINQuotationDetailPagerControllerzqv> OVRINQuotationDetailPagerControllerzqv::pageWithParms(
    const QVariantMap& parms) {
    // make_shared comes before instanceWithParms, which needs that ownership to answer the page
    // itself; its result is this same page and can be dropped.
    auto page = std::make_shared<OVRINQuotationDetailPagerControllerzqv>();
    page->instanceWithParms(parms);
    return page;
}

OVRINSymbolModelPtr OVRINQuotationDetailPagerControllerzqv::symbolModel() const {
    return m_chart ? m_chart->symbolModel() : nullptr;
}

void OVRINQuotationDetailPagerControllerzqv::handlePagerDatas() {
    OVRINCommonPagerListRefreshViewControllerzqv::handlePagerDatas();
    if (!m_chart)
        return;
    // The two arrays run in parallel: a title and its page share an index, so they must be
    // appended together. With both optional tabs the order is chart 0, copy trading 1, analyses 2;
    // without the feed the analyses move up to 1.
    titleArray = {NSLocalizedString(QStringLiteral("Market_Detail_Chart"))};
    childArray = {m_chart};
    // The copy-trading tab: the orders published on this symbol, once that area has
    // registered its feed.
    const OVRINSymbolModelPtr symbol = m_chart->symbolModel();
    if (!symbol)
        return;
    std::unique_ptr<platform::ViewController> made =
        platform::TypeRegistry::shared().create<platform::ViewController>(kDetailPageFollowFeed);
    // Ownership moves into a shared pointer before the call below, because instanceWithParms may
    // answer the object itself through shared ownership, as this page's own version does.
    platform::ViewController::Ptr owned(std::move(made));
    // The cast gives null both for an unregistered page and for one without this interface, so one
    // test covers the two cases.
    if (auto* maker = dynamic_cast<QZRRouterInstanceCreateProtocol*>(owned.get())) {
        const platform::ViewController::Ptr feed = maker->instanceWithParms(
            {{QStringLiteral("quotationFlag"), true}, {QStringLiteral("symbolCode"), symbol->symbolCode}});
        if (feed) {
            titleArray.append(NSLocalizedString(QStringLiteral("Home_Genius_Follow_For_Ovrin")));
            childArray.append(feed);
        }
    }
    // The analyses of the symbol, in the analysis list's symbol mode.
    if (auto analysisMade = platform::TypeRegistry::shared().create<platform::ViewController>(kDetailPageAnalysisPage)) {
        platform::ViewController::Ptr analysis(analysisMade.release());
        // The code is set before the tab is listed. A page without the interface is still added,
        // just without a symbol.
        if (auto* resettable = dynamic_cast<OVRINSymbolCodeResettable*>(analysis.get()))
            resettable->resetSymbolCode(symbol->symbolCode);
        titleArray.append(NSLocalizedString(QStringLiteral("Home_Market_Analysize")));
        childArray.append(analysis);
    }
}

void OVRINQuotationDetailPagerControllerzqv::viewDidLoad() {
    OVRINCommonPagerListRefreshViewControllerzqv::viewDidLoad();
    ovrin_configLeftItemView();
    ovrin_configRightItemView();
    ovrin_setupViews();
    ovrin_setupOperationView();
    ovrin_setupChangeView();
    // Under the navigation bar while the prices are not live; the price header redraws.
    live_prices::addSign(*view(), [this](bool) { updateHeader(); });
}

void OVRINQuotationDetailPagerControllerzqv::ovrin_setupChangeView() {
    // The switcher lives in the window and can call back after the page has gone; the guarded
    // pointer turns such a call into nothing.
    QPointer<OVRINQuotationDetailPagerControllerzqv> self(this);
    const OVRINSymbolModelPtr symbol = symbolModel();
    m_changeView = OVRINQuotationChangeViewzqv::viewWithSymbolCode(
        symbol ? symbol->symbolCode : QString(), false, OVRINQuotationChangeViewzqv::Left,
        [self](const OVRINSymbolModelPtr& chosen) {
            if (self && chosen)
                self->reset(*chosen);
        });
    m_changeView->setObjectName(QStringLiteral("changeView"));
    // As a child of the key window the switcher can cover the whole window, beyond this page's
    // view. Without a key window it stays parentless, and the destructor still frees it.
    if (platform::Window* key = CommonKit::keyWindow()) {
        m_changeView->setParent(key);
        m_changeView->setGeometry(key->rect());
    }
}

void OVRINQuotationDetailPagerControllerzqv::ovrin_selectSymbolAction() {
    const OVRINSymbolModelPtr symbol = symbolModel();
    // The code is passed at each opening, since reset may have moved the page to another symbol
    // after the switcher was built.
    if (m_changeView && symbol)
        m_changeView->showPanel(symbol->symbolCode);
}

void OVRINQuotationDetailPagerControllerzqv::ovrin_configLeftItemView() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* item = new platform::View;
    item->setObjectName(QStringLiteral("symbolTitleBlock"));
    item->setFixedSize(160, 44);

    auto* back = new platform::Button(item);
    back->setObjectName(QStringLiteral("backButton"));
    back->setImage(qj_imageTintedWithColor(platform::Images::named(QStringLiteral("ovrin_image_back")), Qt::black));
    // The button spans x from -10 to 12, which leaves 10 points before the tap area at 22, so the
    // two targets do not overlap.
    back->setFrame(QRect(-10, 0, 22, 44));
    QPointer<OVRINQuotationDetailPagerControllerzqv> self(this);
    addEvents(back, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self)
            self->ovrin_back();
    });

    auto* tapArea = new platform::View(item);
    tapArea->setObjectName(QStringLiteral("symbolSelectArea"));
    // The rest of the block: 160 - 22 = 138 points wide.
    tapArea->setFrame(QRect(22, 0, item->width() - 22, 44));
    ::addAction(tapArea, [self] {
        if (self)
            self->ovrin_selectSymbolAction();
    });
    auto* line = new platform::View(tapArea);
    line->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().market.symbolTabLine);
    // Adding 0.5 before the cut to int rounds to the nearest whole point, and qMax keeps the line
    // visible: a height of 0.33 would give 0 and becomes 1.
    line->setFrame(QRect(0, 15, qMax(1, int(theme.separatorHeight + 0.5)), 14));
    auto* icon = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_change")), tapArea);
    icon->setFrame(QRect(8, 13, 17, 17));

    const OVRINSymbolModelPtr symbol = symbolModel();
    m_titleLabel = new platform::Label(symbol ? symbol->symbolCode : QString(), tapArea);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setFont(platform::Fonts::system(symbol_font_metrics::kQuotationDetailPagerControllerTitleLabelFont, platform::FontWeight::Semibold));
    m_titleLabel->setTextColor(theme.titleColor);
    m_titleLabel->setFrame(QRect(33, 7, 98, 18));
    m_descpritionLabel = new platform::Label(tapArea);
    m_descpritionLabel->setObjectName(QStringLiteral("descpritionLabel"));
    m_descpritionLabel->setFont(platform::Fonts::system(symbol_font_metrics::kQuotationDetailPagerControllerDescpritionLabelFont));
    m_descpritionLabel->setTextColor(theme.lightTitleColor);
    m_descpritionLabel->setFrame(QRect(33, 23, tapArea->width() - 33, 15));
    // The code stands in for a missing description. fillDescription relies on this: a label equal
    // to the code counts as not yet filled.
    if (symbol)
        m_descpritionLabel->setText(symbol->desc.isEmpty() ? symbol->symbolCode : symbol->desc);
    navigationItem()->setLeftBarButtonItem(new platform::BarButtonItem(item));
}

void OVRINQuotationDetailPagerControllerzqv::ovrin_configRightItemView() {
    QPointer<OVRINQuotationDetailPagerControllerzqv> self(this);
    auto* star = new platform::Button;
    star->setObjectName(QStringLiteral("watchButton"));
    star->setImage(platform::Images::named(QStringLiteral("ovrin_image_add_star")));
    star->setImage(platform::Images::named(QStringLiteral("ovrin_image_minus_star")), platform::ControlState::Selected);
    star->setFixedSize(30, 44);
    setShowLoadingWhenDisabled(star, true);
    const OVRINSymbolModelPtr symbol = symbolModel();
    // This is the state at build time, and unselected without a symbol; ovrin_onWatchAction reads
    // the list again after each tap.
    star->setSelected(symbol && OVRINQuotationManagerzqv::sharedInstance().isWatchedWithSymbolCode(symbol->symbolCode));
    addEvents(star, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self)
            self->ovrin_onWatchAction();
    });
    m_watchButton = star;
    auto* alert = new platform::BarButtonItem(platform::Images::named(QStringLiteral("ovrin_image_quotation_warning")),
                                              [self] {
                                                  if (self)
                                                      self->ovrin_onWarningAction();
                                              });
    alert->setObjectName(QStringLiteral("warningItem"));
    auto* more = new platform::BarButtonItem(platform::Images::named(QStringLiteral("ovrin_image_more")), [self] {
        if (self && self->m_chart)
            self->m_chart->onMoreAction();
    });
    more->setObjectName(QStringLiteral("moreItem"));
    navigationItem()->setRightBarButtonItems({more, new platform::BarButtonItem(star), alert});
}

void OVRINQuotationDetailPagerControllerzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    if (CategoryTitleView* bar = categoryView()) {
        bar->setFrame(QRect(0, 0, int(qj_shorterSide()), page_m::kTabBarHeight));
        bar->setTitleSelectedColor(theme.titleColor);
        bar->setBackgroundColor(theme.backgroundColor);
    }
    if (PagerView* paging = pager()) {
        QPointer<OVRINQuotationDetailPagerControllerzqv> self(this);
        connect(paging->mainTableView(), &platform::ScrollView::contentOffsetChanged, this, [self](const QPointF& offset) {
            // m_dataView is looked up at each scroll, not captured, because buildHeader replaces
            // it. Hovering starts once the offset comes within kHoverReach of the price block's
            // height.
            if (self && self->m_dataView)
                self->m_dataView->handleHover(offset.y() >= self->m_dataView->height() - detail_header_metrics::kHoverReach);
        });
    }
}

void OVRINQuotationDetailPagerControllerzqv::ovrin_setupOperationView() {
    m_operationView = new OVRINQuotationDetailOperationViewzqv;
    m_operationView->setWeakSuperVC(this);
    m_operationView->setParent(view());
    m_operationView->move(0, view()->height() - m_operationView->height());
    // In Qt a child added to a parent that is already visible stays hidden until it is shown.
    m_operationView->show();
    m_operationView->raise();
    QPointer<OVRINQuotationDetailPagerControllerzqv> self(this);
    // The bar keeps to the bottom of the page whatever the page's height.
    view()->installEventFilter(this);
    // Raised again as the lists scroll, so that the bar stays above them.
    connect(pager(), &PagerView::listContainerScrolled, this, [self](double) {
        if (self && self->m_operationView)
            self->m_operationView->raise();
    });
}

bool OVRINQuotationDetailPagerControllerzqv::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view() && event->type() == QEvent::Resize && m_operationView) {
        // The bar moves first because placeBottomPanels measures from its top edge.
        m_operationView->move(0, view()->height() - m_operationView->height());
        if (m_coverView)
            m_coverView->setFrame(view()->rect());
        // The top button's selected state is the record of whether the panel is unfolded; both the
        // panel's placing here and the tap on the cover go by it.
        const bool unfolded = m_positionView && m_positionView->topButton()->isSelected();
        // The three distances: an unfolded panel 200 high gives 212, a folded one 56, no panel 12.
        // The move is not animated, so the panels follow the resize at once.
        placeBottomPanels(unfolded ? 12 + m_positionView->height() : m_positionView ? 56 : 12, false);
        m_operationView->raise();
    }
    // The resize is passed on to the base class, not swallowed, so its own handling still runs.
    return OVRINCommonPagerListRefreshViewControllerzqv::eventFilter(watched, event);
}

void OVRINQuotationDetailPagerControllerzqv::viewDidLayoutSubviews() {
    OVRINCommonPagerListRefreshViewControllerzqv::viewDidLayoutSubviews();
    // The page runs under the navigation bar: its content starts below it.
    const int top = safeAreaInsets().top();
    // m_pagerTop holds the inset last applied, so the constraints are not remade at every layout
    // pass. It starts at 0, so a page without a top inset keeps the pager's first layout.
    if (!pager() || top == m_pagerTop)
        return;
    m_pagerTop = top;
    ovrin_remakeLayouts(pager(), [this, top](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(view()).inset(0);
        make.top().equalTo(view()).offset(top);
    });
}

void OVRINQuotationDetailPagerControllerzqv::ovrin_back() {
    platform::NavigationController* navigation = navigationController();
    // The custom back button replaces the left bar item, so it has to ask
    // navigationShouldPopOnBackButton itself before it pops.
    if (navigation && navigationShouldPopOnBackButton())
        navigation->popViewController(true);
}

bool OVRINQuotationDetailPagerControllerzqv::navigationShouldPopOnBackButton() {
    const OVRINSymbolModelPtr symbol = symbolModel();
    // Without a symbol there is nothing to hand to the floating window, and the page may pop.
    return !symbol || floating_target::pageShouldPopOnBack(*this, symbol->symbolCode);
}

void OVRINQuotationDetailPagerControllerzqv::viewDidAppear(bool animated) {
    OVRINCommonPagerListRefreshViewControllerzqv::viewDidAppear(animated);
    floating_target::pageDidAppear(*this);
    // The first symbol page of the installation points the user to its "more" button, once.
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    if (defaults.boolean(kQuotationFirstAppearKey))
        return;
    platform::NavigationController* navigation = navigationController();
    if (std::unique_ptr<platform::ViewController> guide =
            platform::TypeRegistry::shared().create<platform::ViewController>(QStringLiteral("OVRINNewNewbieGuideViewControllerzqv"));
        guide && navigation)
        navigation->presentViewController(platform::ViewController::Ptr(guide.release()), false);
    // Set whether or not a guide could be presented, so later visits return at the test above.
    defaults.set(kQuotationFirstAppearKey, true);
}

void OVRINQuotationDetailPagerControllerzqv::viewDidDisappear(bool animated) {
    OVRINCommonPagerListRefreshViewControllerzqv::viewDidDisappear(animated);
    // A page that is just covered by a pushed one still has its navigation controller; without one
    // it has left the stack, and the floating window code is told.
    if (!navigationController())
        floating_target::pageDidDisappear();
}

// The model carries the code alone, so reset empties the description label, and fillDescription
// writes it again when the next bundle arrives.
void OVRINQuotationDetailPagerControllerzqv::resetSymbolCode(const QString& symbolCode) {
    OVRINSymbolModelzqv symbol;
    symbol.symbolCode = symbolCode;
    reset(symbol);
}

void OVRINQuotationDetailPagerControllerzqv::ovrin_onWatchAction() {
    if (!OVRINUserManagerzqv::sharedManager().isLogin()) {
        openLoginFrom(this);
        return;
    }
    const OVRINSymbolModelPtr symbol = symbolModel();
    if (!symbol || !m_watchButton)
        return;
    OVRINQuotationManagerzqv& quotes = OVRINQuotationManagerzqv::sharedInstance();
    // The star as the user sees it decides between adding and removing, not a fresh look at the
    // list.
    if (m_watchButton->isSelected())
        quotes.removeWatch(symbol->symbolCode);
    else
        quotes.addWatch(symbol->symbolCode);
    // The star shows the list as it now is: a symbol the manager cannot add stays unstarred.
    m_watchButton->setSelected(quotes.isWatchedWithSymbolCode(symbol->symbolCode));
}

void OVRINQuotationDetailPagerControllerzqv::ovrin_onWarningAction() {
    if (!OVRINUserManagerzqv::sharedManager().isLogin()) {
        openLoginFrom(nullptr);
        return;
    }
    const OVRINSymbolModelPtr symbol = symbolModel();
    if (!symbol)
        return;
    // The price-alert page of the symbol, once the alerts area registers it.
    std::unique_ptr<platform::ViewController> made =
        platform::TypeRegistry::shared().create<platform::ViewController>(kDetailPageWarningPage);
    if (!made || !navigationController())
        return;
    platform::ViewController::Ptr warning(std::move(made));
    // The code is handed over before the push, so it is in place when the page comes on screen.
    OVRINRouterzqv::setTarget(warning.get(), {{QStringLiteral("symbolCode"), symbol->symbolCode}});
    navigationController()->pushViewController(warning, true);
}

void OVRINQuotationDetailPagerControllerzqv::reset(const OVRINSymbolModelzqv& symbol) {
    if (!m_chart)
        return;
    m_chart->resetSymbolCode(symbol.symbolCode, symbol.desc, QString());
    // The chart is skipped because it has just been reset with the description as well; a second
    // call with the bare code would reset it again. Tabs without the interface keep their content.
    for (const platform::ViewController::Ptr& page : std::as_const(childArray))
        if (auto* tab = dynamic_cast<OVRINSymbolCodeResettable*>(page.get()); tab && page != m_chart)
            tab->resetSymbolCode(symbol.symbolCode);
    if (m_titleLabel)
        m_titleLabel->setText(symbol.symbolCode);
    if (m_descpritionLabel)
        m_descpritionLabel->setText(symbol.desc);
}

void OVRINQuotationDetailPagerControllerzqv::reload() {
    if (m_chart)
        m_chart->ovrin_getMTSymbolInfoWithLoading(false);
}

// ---- call-backs of the chart tab ---------------------------------------------------------

void OVRINQuotationDetailPagerControllerzqv::handleHeader() {
    const auto bundle = m_chart ? m_chart->symbolDetailNewModel() : nullptr;
    if (!bundle)
        return;
    const bool share = bundle->symbolTradeDetailsDTO && bundle->symbolTradeDetailsDTO->u_share();
    // The price block is built for one value of the share flag, so a flip needs a new header.
    // Otherwise the existing views take the new values, which avoids a pager reload on each
    // bundle. A bundle without trade details counts as not a share.
    if (m_dataView && m_dataView->isShare() == share) {
        updateHeader();
        return;
    }
    buildHeader();
}

void OVRINQuotationDetailPagerControllerzqv::updateHeader() {
    // The live-price sign can call this before the first bundle has built a header.
    if (!m_dataView || !m_chart)
        return;
    m_dataView->updateSymbol(m_chart->symbolModel());
    m_dataView->updateDetail(m_chart->symbolDetailModel());
}

// Needs a chart with a bundle: it reads both untested, and its caller handleHeader has checked
// them.
void OVRINQuotationDetailPagerControllerzqv::buildHeader() {
    const auto bundle = m_chart->symbolDetailNewModel();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int width = int(qj_shorterSide());
    auto* container = new platform::View;
    container->setObjectName(QStringLiteral("detailHeader"));
    container->setBackgroundColor(theme.backgroundColor);
    // The height taken up so far. In a closed market the banner moves the price block down to 30,
    // so a block 120 high makes a container of 150.
    int top = 0;
    if (!bundle->symbolTradeInfoDTO.tradeOpen) {
        // Both values go into one arg call, so a percent sign inside the translated text is not
        // taken for a place marker.
        const QString when = QStringLiteral("%1: %2").arg(
            NSLocalizedString(QStringLiteral("Quotation_NextOpenTime")),
            OVRINDateFormatterzqv::stringFromTimeInteval(double(bundle->symbolTradeInfoDTO.nextOpenTime)));
        m_closedBanner = new platform::Label(
            QStringLiteral("%1%2%3").arg(NSLocalizedString(QStringLiteral("Deal_ISClosed")), QStringLiteral(", "), when),
            container);
        m_closedBanner->setObjectName(QStringLiteral("closedBanner"));
        m_closedBanner->setFont(platform::Fonts::system(symbol_font_metrics::kQuotationDetailPagerControllerClosedBannerFont));
        m_closedBanner->setTextColor(theme.titleColor);
        m_closedBanner->setTextAlignment(Qt::AlignCenter);
        m_closedBanner->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().market.closedBanner);
        m_closedBanner->setFrame(QRect(0, 0, width, page_m::kClosedBanner));
        top = page_m::kClosedBanner;
    }
    m_dataView = OVRINQuotationDetailDataViewzqv::viewWithModel(*bundle);
    m_dataView->setParent(container);
    m_dataView->move(0, top);
    container->setFrame(QRect(0, 0, width, top + m_dataView->height()));
    m_dataView->updateSymbol(m_chart->symbolModel());
    // The old header must be fetched before setHeader, after which header() would answer the new
    // one. deleteLater keeps it alive until the pager has let go of it.
    if (platform::View* old = header())
        old->deleteLater();
    setHeader(container);
    if (pager())
        pager()->reloadData();
    if (m_operationView)
        m_operationView->raise();
}

void OVRINQuotationDetailPagerControllerzqv::fillDescription(const OVRINSymbolDetailNewModelzqv& bundle) {
    // The label shows the code until a description is known.
    if (!m_descpritionLabel ||
        (!m_descpritionLabel->text().isEmpty() && m_descpritionLabel->text() != bundle.symbolCode))
        return;
    // The first price entry supplies the text. A label reading "EURUSD" for that code is
    // overwritten, while one that already holds a description returns above.
    const QJsonValue first = bundle.symbolPriceList.isEmpty() ? QJsonValue() : bundle.symbolPriceList.first();
    if (first.isObject())
        m_descpritionLabel->setText(first.toObject().value(QStringLiteral("description")).toString());
}

void OVRINQuotationDetailPagerControllerzqv::updatePosition() {
    const auto bundle = m_chart ? m_chart->symbolDetailNewModel() : nullptr;
    if (!bundle)
        return;
    fillDescription(*bundle);
    const OVRINSymbolModelPtr symbol = m_chart->symbolModel();
    // Updating in place needs the same symbol and the same answer to "are there any positions":
    // going from 3 to 2 updates, going from 1 to 0 rebuilds, because the panel exists only with
    // positions. With no panel at all, each call rebuilds.
    if (m_positionView && m_positionView->model() && m_positionView->model()->symbolCode == bundle->symbolCode &&
        (m_positionView->model()->u_data_count() == 0) == (bundle->u_data_count() == 0)) {
        m_positionView->updateModel(bundle);
        if (m_vipView)
            m_vipView->updateSpread(symbol->u_spread(), bundle->priceDiff);
        return;
    }
    rebuildBottomPanels(bundle);
}

void OVRINQuotationDetailPagerControllerzqv::rebuildBottomPanels(const std::shared_ptr<SymbolDetailBundle>& bundle) {
    // The casts give the three pointers one common type, which the list needs; null entries are
    // skipped.
    for (QWidget* old : {static_cast<QWidget*>(m_coverView), static_cast<QWidget*>(m_vipView),
                         static_cast<QWidget*>(m_positionView)})
        if (old)
            old->deleteLater();
    // The old panels go later: nothing below may place itself by them.
    m_coverView = nullptr;
    m_vipView = nullptr;
    m_positionView = nullptr;
    QPointer<OVRINQuotationDetailPagerControllerzqv> self(this);

    m_coverView = new platform::View(view());
    m_coverView->setObjectName(QStringLiteral("coverView"));
    m_coverView->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().market.symbolCover);
    m_coverView->setFrame(view()->rect());
    // A new panel starts folded, so the cover waits hidden until the panel's block reports an
    // unfold.
    m_coverView->setHidden(true);
    ::addAction(m_coverView, [self] {
        if (!self || !self->m_positionView)
            return;
        // The cover shows just while the panel is unfolded, so flipping the button clears it. The
        // block is then run by hand to move the panel down and hide the cover, which keeps button,
        // panel and cover in step.
        self->m_positionView->topButton()->setSelected(!self->m_positionView->topButton()->isSelected());
        if (self->m_positionView->block())
            self->m_positionView->block()(false);
    });

    m_vipView = new OVRINQuotationDetailVipViewzqv;
    m_vipView->setParent(view());
    m_vipView->updateSpread(m_chart->symbolModel()->u_spread(), bundle->priceDiff);
    m_vipView->setHidden(!vipBannerAllowed(*bundle));

    if (bundle->u_data_count() > 0) {
        m_positionView = new OVRINQuotationDetailPositionViewzqv(bundle);
        m_positionView->setParent(view());
        m_positionView->show();
        m_positionView->setBlock([self](bool unfold) {
            if (!self || !self->m_positionView)
                return;
            // The panel's height is read at the time of the tap, so rows added or removed since
            // the build are counted.
            self->placeBottomPanels(unfold ? 12 + self->m_positionView->height() : 56, true);
            self->m_coverView->setHidden(!unfold);
        });
    }
    placeBottomPanels(m_positionView ? 56 : 12, false);
    // The new panels were added last and would lie over the bar; a folded panel reaches down
    // behind it.
    if (m_operationView)
        m_operationView->raise();
}

void OVRINQuotationDetailPagerControllerzqv::placeBottomPanels(int above, bool animated) {
    if (!m_vipView || !m_operationView)
        return;
    const int barTop = m_operationView->y();
    // With the bar's top at 700 and `above` 56, the banner ends at 644 and the panel starts at
    // 656, so 44 points of it show. Unfolded with a panel 200 high, `above` is 212: the panel runs
    // from 500 to 700 and rests on the bar. A hidden banner still takes its place in this sum.
    const QRect vip(detail_vip_metrics::kInset, barTop - above - m_vipView->height(), m_vipView->width(), m_vipView->height());
    // QRect::bottom() is the last row inside the rectangle, one less than the edge, hence the + 1
    // before the gap of 12.
    const QRect panel = m_positionView ? QRect(0, vip.bottom() + 1 + 12, m_positionView->width(), m_positionView->height())
                                       : QRect();
    if (!animated) {
        m_vipView->setGeometry(vip);
        if (m_positionView)
            m_positionView->setGeometry(panel);
        return;
    }
    // Both frames go into one animator, so banner and panel move together and the gap between them
    // holds.
    platform::Animator& move = platform::Animator::with(250).curve(QEasingCurve::Linear).frame(m_vipView, vip);
    if (m_positionView)
        move.frame(m_positionView, panel);
    move.start();
}

// Every test must pass for the banner to show. It is asked when the panels are rebuilt, not on an
// update in place.
bool OVRINQuotationDetailPagerControllerzqv::vipBannerAllowed(const OVRINSymbolDetailNewModelzqv& bundle) const {
    const OVRINUserManagerzqv& users = OVRINUserManagerzqv::sharedManager();
    if (!users.isLogin())
        return false;
    if (OVRINTradeAccountManagerzqv::shardManager().status() != OVRINTradeAccountStatus::LiveOnly)
        return false;
    // A missing user record does not stop the banner; only a record with one of these two marks
    // does.
    if (const auto user = users.user(); user && (user->vip || user->u_trail()))
        return false;
    // A value that cannot be read as a number converts to 0, so it hides the banner just as a zero
    // or negative difference does.
    if (bundle.priceDiff.toDouble() <= 0)
        return false;
    // The closing is looked up under the current user's key, so one user's dismissal is kept apart
    // from another's.
    return !OVRINQuotationDetailVipViewzqv::closedRecently(OVRINQuotationDetailVipViewzqv::currentUserKey(),
                                                          platform::Clock::now());
}
