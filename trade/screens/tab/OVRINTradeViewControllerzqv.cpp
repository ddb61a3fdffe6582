/*
 * Runs the signed-in Trade tab: three pages under a pinned header that holds the title bar, the
 * account toggle and the capital card. The pager asks for the header's height and view; the title
 * bar and the card are moved into each new header, while the toggle is made anew. Tapping the
 * toggle fades a cover and the account list in or out over the page. Account changes reach the
 * toggle through the manager's delegate, and unread closed positions reach the third tab's dot
 * through a notification.
 */
#include "trade/screens/tab/OVRINTradeViewControllerzqv.h"

#include "trade/core/records/OVRINClosePositionUnreadManager.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "market/bases/widgets/LivePrices.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/view/Animator.h"
#include "platform/ui/view/Font.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/account/TradeAccounts.h"
#include "trade/core/book/TradeBook.h"
#include "trade/screens/tab/OVRINDemoLiveToggleAccountView.h"
#include "trade/screens/tab/OVRINDemoLiveToggleView.h"
#include "trade/screens/tab/OVRINTradeBaseStatusViewControllerzqv.h"
#include "trade/screens/tab/OVRINTradeCapitalCardzqv.h"
#include "trade/screens/tab/OVRINTradeTabChildPage.h"
#include "trade/screens/tab/TradeTabMetrics.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/state/NotLiveSign.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/pager/CategoryTitleView.h"

#include <algorithm>

namespace {

// A page of the tab by class name; a blank list page while the class is not registered.
platform::ViewController::Ptr tradeTabPage(const QString& className) {
    // The registry's owning pointer gives the page up with release(), and the shared pointer takes
    // over its ownership.
    if (auto page = platform::TypeRegistry::shared().create<platform::ViewController>(className))
        return platform::ViewController::Ptr(page.release());
    auto blank = std::make_shared<OVRINTradeBaseStatusViewControllerzqv>();
    // The blank page carries the name of the class it stands for, so it can still be told which
    // page is absent.
    blank->setObjectName(className);
    return blank;
}

// Used for the header's height, the title bar's top and the cover's top alike, so all of them
// shift by the same rule on screens with a safe area.
int tradeTabTop(int value) { return int(ZQHDeviceInfo::safeAreaTopAdapter(value)); }

} // namespace

OVRINTradeViewControllerzqv::OVRINTradeViewControllerzqv() { setPrefersNavigationBarHidden(true); }

// Undoes both registrations made in viewDidLoad, so neither the manager nor the notification
// centre calls a controller that is gone.
OVRINTradeViewControllerzqv::~OVRINTradeViewControllerzqv() {
    OVRINTradeAccountManagerzqv::shardManager().removeDelegate(this);
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void OVRINTradeViewControllerzqv::handlePagerDatas() {
    OVRINNestPagerViewControllerzqv::handlePagerDatas();
    // Titles and pages are matched by position, and ovrin_handleClosePositionChanged counts on
    // history being third. A change of order has to be made in all three places.
    titleArray = {NSLocalizedString(QStringLiteral("Trade_Position")), NSLocalizedString(QStringLiteral("Trade_Pending")),
                  NSLocalizedString(QStringLiteral("Trade_Phistory"))};
    childArray = {tradeTabPage(QStringLiteral("OVRINPositionViewControllerzqv")),
                  tradeTabPage(QStringLiteral("OVRINPendingViewControllerzqv")),
                  tradeTabPage(QStringLiteral("OVRINHistoryViewControllerzqv"))};
    for (const platform::ViewController::Ptr& page : std::as_const(childArray))
        if (auto* child = dynamic_cast<OVRINTradeTabChildPage*>(page.get()))
            child->setParentPager(this);
}

void OVRINTradeViewControllerzqv::viewDidLoad() {
    OVRINNestPagerViewControllerzqv::viewDidLoad();
    if (platform::NavigationController* nav = navigationController())
        nav->setNavigationBarHidden(true, false);
    ovrin_setupViews();
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kClosePositionChangedNotification, [this](const platform::Notification& n) {
            // A notification without the "hasUnread" entry reads as false and clears the dot.
            ovrin_handleClosePositionChanged(n.userInfo.value(QStringLiteral("hasUnread")).toBool());
        });
    OVRINTradeAccountManagerzqv::shardManager().addDelegate(this);
}

// The accounts are asked for at every appearance, so a change made elsewhere shows when the user
// returns to the tab.
void OVRINTradeViewControllerzqv::viewDidAppear(bool animated) {
    OVRINNestPagerViewControllerzqv::viewDidAppear(animated);
    OVRINTradeAccountManagerzqv::shardManager().ovrin_syncOpenInfoAndAccountList();
}

void OVRINTradeViewControllerzqv::ovrin_setupViews() {
    using namespace trade_tab_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    if (CategoryTitleView* bar = categoryView()) {
        if (platform::View* separator = line())
            separator->setHidden(true);
        bar->setAverageCellSpacingEnabled(false);
        setOvrin_background(bar, theme.backgroundColor);
        setOvrin_background(bar->collectionView(), theme.backgroundColor);
        bar->setTitleSelectedFont(platform::Fonts::bold(kSelectedTitleSize));
        bar->setTitleFont(platform::Fonts::bold(kTitleSize));
        bar->setMinimumTitleScale(kTitleMinimumScale);
        bar->setIndicators({});
        // The reload comes after the fonts, scale and indicators are set, so the titles are drawn
        // with all of them.
        bar->reloadData();
        // Under the title bar while the prices, the capital, the positions or the pending
        // orders are not live; the card and the pages redraw their own figures.
        TradeBook& book = TradeBook::shared();
        live_prices::addSign(*view(), {}, bar,
                             {kit::NotLiveSign::stateSource(TradeAccounts::shared().capital()),
                              kit::NotLiveSign::stateSource(book.positions()),
                              kit::NotLiveSign::stateSource(book.pending())});
    }
    const int w = int(qj_shorterSide());
    const int l = int(std::max(qj_width(), qj_height()));
    // The cover and the list share this frame, from the adapted top down to the end of the longer
    // side. On a 375 by 812 screen with an adapted top of 100 it is 375 wide and 712 high.
    const QRect below(0, tradeTabTop(kCoverTop), w, l - tradeTabTop(kCoverTop));
    auto* cover = new platform::View;
    cover->setObjectName(QStringLiteral("accountCover"));
    cover->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().trade.tabCover);
    cover->setFrame(below);
    cover->setHidden(true);
    ovrin_add(view(), cover);
    m_cover = cover;

    auto* list = new OVRINDemoLiveToggleAccountView(below);
    list->setObjectName(QStringLiteral("accountList"));
    list->setHidden(true);
    ovrin_add(view(), list);
    // The list keeps this block, so it holds a weak pointer: a call after the controller is gone
    // does nothing.
    QPointer<OVRINTradeViewControllerzqv> self(this);
    list->setHideBlock([self] {
        if (self)
            self->setAccountListShown(false);
    });
    m_accountView = list;
}

// Created at the first request and kept, so a header made again shows the same card with its
// state.
OVRINTradeCapitalCardzqv* OVRINTradeViewControllerzqv::capitalCard() {
    if (!m_capitalCard)
        m_capitalCard = new OVRINTradeCapitalCardzqv;
    return m_capitalCard;
}

// viewForPinSectionHeaderInPagerView sizes the header's frame with this same sum, so the space the
// pager reserves and the view it gets cannot drift apart.
double OVRINTradeViewControllerzqv::heightForPinSectionHeaderInPagerView(PagerView&) {
    using namespace trade_tab_metrics;
    return tradeTabTop(kHeaderTop) + kNavigationHeight + kCardHeight + kStripHeight;
}

// May be called more than once. Each call builds a new header, moves the lasting title bar and
// card into it, and then lets the previous header go.
QWidget* OVRINTradeViewControllerzqv::viewForPinSectionHeaderInPagerView(PagerView& pager) {
    using namespace trade_tab_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int w = int(qj_shorterSide());
    auto* header = new platform::View;
    header->setObjectName(QStringLiteral("pinnedHeader"));
    header->setFrame(QRect(0, 0, w, int(heightForPinSectionHeaderInPagerView(pager))));
    header->setBackgroundColor(theme.backgroundColor);

    CategoryTitleView* bar = categoryView();
    OVRINTradeCapitalCardzqv* card = capitalCard();
    if (m_toggleView)
        m_toggleView->deleteLater();
    auto* toggle = new OVRINDemoLiveToggleView;
    toggle->setObjectName(QStringLiteral("toggleView"));
    toggle->setHidden(true);
    // A header made again shows the tag as the accounts stand, not only after the next
    // change of the current account.
    toggle->ovrin_onMTAccountManagerCurrentAccountChanged();
    QPointer<OVRINTradeViewControllerzqv> self(this);
    ::addAction(toggle, [self] {
        if (self)
            self->toggleAccountList();
    });
    // Stored before the next call, which works on m_toggleView and would otherwise set the
    // visibility of the toggle being discarded.
    m_toggleView = toggle;
    showsToggleForAccounts();
    auto* strip = new platform::View;
    strip->setBackgroundColor(theme.lightBackgroundColor);
    for (QWidget* child : {static_cast<QWidget*>(bar), static_cast<QWidget*>(toggle), static_cast<QWidget*>(card),
                           static_cast<QWidget*>(strip)}) {
        if (child)
            ovrin_add(header, child);
    }
    const QSize toggleSize = toggle->size();
    // Toggle and title bar refer to each other without a cycle: the toggle takes its vertical
    // centre from the bar, and the bar takes its right edge from the toggle.
    ovrin_remakeLayouts(toggle, [header, toggleSize, bar](platform::ConstraintMaker& make) {
        make.right().equalTo(header).offset(-kToggleRight);
        if (bar)
            make.centerY().equalTo(bar);
        make.size().equalTo(toggleSize);
    });
    if (bar) {
        // The bar and the card still carry constraints to the previous header, so theirs are
        // remade; the strip is new and only needs making.
        ovrin_remakeLayouts(bar, [header, toggle](platform::ConstraintMaker& make) {
            make.top().equalTo(header).offset(tradeTabTop(kHeaderTop) + kTitleBarGap);
            make.height().equalTo(kTitleBarHeight);
            make.left().equalTo(header);
            make.right().equalTo(platform::anchors(toggle).left).offset(-kToggleGap);
        });
    }
    ovrin_remakeLayouts(card, [header, bar](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(header);
        if (bar)
            make.top().equalTo(platform::anchors(bar).bottom).offset(kTitleBarGap);
        make.height().equalTo(kCardHeight);
    });
    ovrin_makeLayouts(strip, [header](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(header);
        make.height().equalTo(kStripHeight);
    });
    // The previous header may go only now that the bar and the card have the new one as parent; as
    // its children they would be destroyed with it. deleteLater also puts the deletion off until
    // control is back in the event loop.
    if (m_pinnedHeader)
        m_pinnedHeader->deleteLater();
    m_pinnedHeader = header;
    header->layoutIfNeeded();
    return header;
}

void OVRINTradeViewControllerzqv::toggleAccountList() {
    // The list's own visibility is the state that is toggled; no separate flag has to be kept in
    // step. While it fades out it still counts as shown.
    if (m_accountView)
        setAccountListShown(m_accountView->isHidden());
}

// The cover comes before the list in the loop, so raising each in turn leaves the list on top of
// the cover.
void OVRINTradeViewControllerzqv::setAccountListShown(bool shown) {
    const int ms = int(trade_tab_metrics::kCoverAnimation.count());
    for (platform::View* layer : {static_cast<platform::View*>(m_cover.data()), static_cast<platform::View*>(m_accountView.data())}) {
        if (!layer)
            continue;
        if (shown) {
            // Made transparent before it is unhidden, so the layer does not flash at full strength
            // before the fade begins.
            layer->setAlpha(0);
            layer->setHidden(false);
            layer->raise();
            platform::Animator::with(ms).alpha(layer, 1).start();
        } else {
            QPointer<platform::View> guard(layer);
            // The layer is hidden only once the fade has ended, or it would vanish at once. Its
            // alpha then returns to 1, so a hidden layer is left fully opaque. The guard covers a
            // layer destroyed during the animation.
            platform::Animator::with(ms).alpha(layer, 0).completion([guard](bool) {
                if (guard) {
                    guard->setHidden(true);
                    guard->setAlpha(1);
                }
            }).start();
        }
    }
}

void OVRINTradeViewControllerzqv::ovrin_onMTAccountManagerCurrentAccountChanged() { showsToggleForAccounts(); }

void OVRINTradeViewControllerzqv::showsToggleForAccounts() {
    // An account change can arrive before the pager has asked for a header. Nothing is lost by
    // returning, as building the header calls this method itself.
    if (!m_toggleView)
        return;
    // The way to the other account, or to opening one, for every user but one who holds
    // only a live account: with both, either may be made current from here.
    m_toggleView->setHidden(OVRINTradeAccountManagerzqv::shardManager().status() == OVRINTradeAccountStatus::LiveOnly);
}

void OVRINTradeViewControllerzqv::ovrin_handleClosePositionChanged(bool hasUnread) {
    // One flag for each tab in title order: hasUnread true gives {false, false, true}, a dot on
    // history alone.
    updateDotStates({false, false, hasUnread});
}

void OVRINTradeViewControllerzqv::selectTab(int index) {
    OVRINNestPagerViewControllerzqv::selectTab(index);
    // An index outside the list yields a null page, for example 3 with three pages; the cast then
    // gives null and nothing is loaded. A page of another type is passed over in the same way.
    if (auto* page = dynamic_cast<OVRINTradeBaseStatusViewControllerzqv*>(childArray.value(index).get()))
        page->loadListData();
}
