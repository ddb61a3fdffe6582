/*
 * Builds the five tab stacks and keeps the roots of Trade and Me in step with the session and the
 * trading account. The constructor installs the account card, makes the stacks from kTabs and only
 * then subscribes to account changes, so the handlers find stacks to work on. A sign-in change
 * replaces both roots; an account or identity change replaces the Trade root only when the page
 * shown no longer fits. Both go through replaceRoot(), which swaps the bottom page and keeps what
 * is pushed above it. A one-time paint filter on the tab bar reports the first frame to AppState.
 */
#include "shell/OVRINRootViewControllerzqv.h"

#include "trade/core/account/TradeAccounts.h"
#include "ui/base/LiveBinding.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "services/router/OVRINRouterzqv.h"
#include "shell/OVRINShellPlaceholderViewControllerzqv.h"
#include "platform/core/AppState.h"
#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/TabBar.h"
#include "platform/ui/controller/TabBarItem.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/screens/accountcards/OVRINTradeAccountViewzqv.h"
#include "ui/base/OVRINNavigationControllerzqv.h"
#include "user/screens/me/MeHooks.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QEvent>
#include <QTimer>

namespace {

// A row's place in kTabs is the tab's position on the bar, while the tag is how an item is looked
// up. The two are independent: Home is at position 0 and has tag 103.
struct TabSpec {
    const char* page;       // class of the root page; empty: chosen by state
    const char* titleKey;
    const char* image;
    int tag;
};

// Trade and Me leave the class empty because the building loop branches on their tags before it
// reads it. When rows move, kTradePosition and kMePosition must move with them, since
// replaceRoot() works by index.
constexpr TabSpec kTabs[] = {
    {"OVRINHomeViewControllerzqv", "Tab_Home", "iocn_home", OVRINRootViewControllerzqv::kTagHome},
    {"OVRINQuotationViewControllerzqv", "Tab_Markets", "iocn_markets", OVRINRootViewControllerzqv::kTagMarkets},
    {"", "Tab_Trade_For_Ovrin", "iocn_trade", OVRINRootViewControllerzqv::kTagTrade},
    {"OVRINCommunityViewControllerzqv", "Tab_Community_For_Ovrin", "iocn_community",
     OVRINRootViewControllerzqv::kTagCommunity},
    {"", "Tab_Me", "iocn_me", OVRINRootViewControllerzqv::kTagMe},
};

constexpr int kTradePosition = 2;   // third from the end
constexpr int kMePosition = 4;      // the last
constexpr double kBadgeDotHeight = 8;

// Puts one space on each side of the localized title, so "Me" becomes " Me ".
QString tabTitle(const char* key) {
    return QStringLiteral("%1%2%3").arg(QStringLiteral(" "), NSLocalizedString(QLatin1String(key)), QStringLiteral(" "));
}

// Notes, once per process, when the first tab bar has been painted and shown: the end of
// start-up ("start-up: tab bar painted", at info level).
void noteFirstFrame() {
    // Both the filter's posted timer and showFirstFrame() come here; the one that comes second
    // finds the frame noted and leaves.
    if (platform::AppState::shared().hasShownFirstFrame())
        return;
    platform::Log::info(QStringLiteral("start-up"), QStringLiteral("tab bar painted"));
    platform::AppState::shared().firstFrameShown();
}

// The first paint of the tab bar, whatever made it.
class TabBarFirstPaintNote : public QObject {
public:
    // Only the first tab bar handed in gets a filter, even if another root controller is made
    // later. A null one leaves the flag unset, so a later call can still install it. The filter is
    // a child of the tab bar and goes with it if no paint ever comes.
    static void watch(QWidget* tabBar) {
        static bool watched = false;
        if (watched || !tabBar)
            return;
        watched = true;
        tabBar->installEventFilter(new TabBarFirstPaintNote(tabBar));
    }
    static bool painted() { return s_painted; }

protected:
    // The flag is set as the paint event arrives, so showFirstFrame() can read it right after its
    // synchronous repaint. The filter then takes itself off; it is still running its own handler,
    // hence deleteLater() and not a plain delete.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            s_painted = true;
            watched->removeEventFilter(this);
            // After this paint has reached the screen.
            QTimer::singleShot(0, noteFirstFrame);
            deleteLater();
        }
        // False lets the paint go on to the tab bar; true would swallow it and leave the bar
        // undrawn.
        return false;
    }

private:
    using QObject::QObject;
    static inline bool s_painted = false;
};

} // namespace

// Returns a reference to the one shared state, so functions put in its place answer from the next
// question on. Nothing is cached here: each question asks the managers again.
OVRINRootViewControllerzqv::AccountState& OVRINRootViewControllerzqv::accountState() {
    static AccountState state{
        [] { return OVRINUserManagerzqv::sharedManager().isLogin(); },
        [] { return OVRINTradeAccountManagerzqv::shardManager().hasAccount(); },
    };
    return state;
}

OVRINRootViewControllerzqv::OVRINRootViewControllerzqv() {
    // The signed-in Me page's account card.
    MeHooks::shared().makeAccountCard = [](platform::NavigationController* nav, std::function<void()> heightChanged) {
        auto* panel = new OVRINTradeAccountViewzqv(nav);
        // Whoever shows the card has to lay it out again when its status style changes, so that
        // change is passed on as a change of height.
        panel->setOnStatusStyleChangeBlock([heightChanged](OVRINTradeAccountViewzqv*) {
            if (heightChanged)
                heightChanged();
        });
        return static_cast<platform::View*>(panel);
    };
    // Comes before the subscriptions below: without stacks the account handler would find no Trade
    // root and do nothing.
    ovrin_onInitRootControllers();
    // The Trade tab's page (trading, or the page that opens an account) follows the accounts
    // and the identity check as they stand.
    auto* live = new LiveBinding(*this);
    // Accounts and identity share one handler. It compares before it replaces, so two reports of
    // the same change rebuild the Trade page once at most.
    live->show(TradeAccounts::shared().accounts(), [this] { ovrin_handleAccountStatusChanged(); });
    live->show(TradeAccounts::shared().identity(), [this] { ovrin_handleAccountStatusChanged(); });
    TabBarFirstPaintNote::watch(tabBar());
    auto& center = platform::NotificationCenter::defaultCenter();
    // A notification without the "hasUnread" key reads as false and takes the dot away.
    center.addObserver(this, kClosePositionChangedNotification, [this](const platform::Notification& n) {
        ovrin_handleClosePositionChanged(n.userInfo.value(QStringLiteral("hasUnread")).toBool());
    });
}

OVRINRootViewControllerzqv::~OVRINRootViewControllerzqv() {
    // The login and closed-position blocks both capture this object and are registered under it,
    // so they must go before it does.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

// A class the registry knows gives a page whose ownership passes to the shared pointer. An unknown
// one gives null and falls through to the placeholder, which carries the wanted class name.
platform::ViewController::Ptr OVRINRootViewControllerzqv::pageOfClass(const QString& className, const QString& title) {
    if (auto page = platform::TypeRegistry::shared().create<platform::ViewController>(className))
        return platform::ViewController::Ptr(page.release());
    auto placeholder = std::make_shared<OVRINShellPlaceholderViewControllerzqv>(title.trimmed(), className);
    // Until the signed-out trading page is built, its stand-in signs in.
    if (className == QLatin1String("OVRINTradeUnloginViewControllerzqv")) {
        // Set right after the placeholder is made, because it creates its button only while its
        // view loads.
        placeholder->setAction(NSLocalizedString(QStringLiteral("Login_Btn")), [] {
            OVRINRouterzqv::openURLString(QStringLiteral("tradix://qvx/app/login"), nullptr);
        });
    }
    return placeholder;
}

// Both answers must be yes for the trading page. Signed in without a usable account gives the same
// page as signed out, and the account question is not asked at all when signed out.
platform::ViewController::Ptr OVRINRootViewControllerzqv::ovrin_tradeTabViewController() {
    const bool trading = accountState().signedIn() && accountState().hasTradeAccount();
    return pageOfClass(trading ? QStringLiteral("OVRINTradeViewControllerzqv")
                               : QStringLiteral("OVRINTradeUnloginViewControllerzqv"),
                       NSLocalizedString(QStringLiteral("Tab_Trade_For_Ovrin")));
}

// Asks about the session alone, so a change of trading account never calls for another Me page.
platform::ViewController::Ptr OVRINRootViewControllerzqv::ovrin_userTabViewController() {
    return pageOfClass(accountState().signedIn() ? QStringLiteral("OVRINUserViewControllerzqv")
                                                   : QStringLiteral("OVRINMineUnloginViewControllerzqv"),
                       NSLocalizedString(QStringLiteral("Tab_Me")));
}

void OVRINRootViewControllerzqv::ovrin_onInitRootControllers() {
    QList<Ptr> stacks;
    for (const TabSpec& spec : kTabs) {
        Ptr page;
        if (spec.tag == kTagTrade)
            page = ovrin_tradeTabViewController();
        else if (spec.tag == kTagMe)
            page = ovrin_userTabViewController();
        else
            page = pageOfClass(QLatin1String(spec.page), NSLocalizedString(QLatin1String(spec.titleKey)));
        auto nav = std::make_shared<OVRINNavigationControllerzqv>(page);
        const QString image = QLatin1String(spec.image);
        auto* item = nav->tabBarItem();
        item->setTitle(tabTitle(spec.titleKey));
        // The two states differ by suffix: "iocn_home" gives "iocn_home_disabled" and
        // "iocn_home_selected".
        item->setImageNamed(image + QStringLiteral("_disabled"));
        item->setSelectedImageNamed(image + QStringLiteral("_selected"));
        item->setSelectedImageKeepsColors(true);
        item->setTag(spec.tag);
        stacks.append(nav);
    }
    setViewControllers(stacks);

    // Registered after the stacks are set, since replaceRoot() has nothing to act on before that.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kUserLoginStateChangeNotification, [this](const platform::Notification&) { ovrin_handleLoginStatueChanged(); });
    OVRINUserManagerzqv::sharedManager().addDelegate(this);

    // The Me dot gets its size once, here; the unread handler afterwards only switches it on and
    // off.
    if (auto* me = ovrin_tabBarItemWithTag(kTagMe)) {
        me->setBadgeDotSize(kBadgeDotHeight);
        me->setShowsBadgeDot(false);
    }
    applyAppearance();
}

// Starts from the bar's present look, so whatever is not assigned below stays as it was. An
// invalid theme colour falls back to white for the background and to the bar's own colour for the
// titles.
void OVRINRootViewControllerzqv::applyAppearance() {
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    platform::TabBarAppearance look = tabBar()->appearance();
    look.backgroundColor = theme.tabbarBackgroundColor.isValid() ? theme.tabbarBackgroundColor : QColor(Qt::white);
    look.shadowColor = theme.kit.tabBarHairline;
    if (theme.tabbarTitleColor.isValid())
        look.titleColor = theme.tabbarTitleColor;
    if (theme.tabbarTitleSelectColor.isValid())
        look.selectedTitleColor = theme.tabbarTitleSelectColor;
    tabBar()->setAppearance(look);
    tabBar()->setTranslucent(false);
}

// Layout has to come before repaint(), which paints at once and would otherwise draw stale frames.
// The filter's flag then tells whether the tab bar itself was painted.
bool OVRINRootViewControllerzqv::showFirstFrame() {
    QWidget* window = view()->window();
    if (!window || !window->isVisible())
        return false;
    if (auto* top = qobject_cast<platform::View*>(window))
        top->layoutIfNeeded();
    view()->layoutIfNeeded();
    window->repaint();
    // The repaint has been flushed to the display.
    // A window the display has not shown yet paints once it has.
    if (!TabBarFirstPaintNote::painted())
        return false;
    // Notes the frame without waiting for the filter's zero timer, which later finds it noted
    // already.
    noteFirstFrame();
    return true;
}

// Gives null both for a position outside the list and for a tab that is not a navigation stack, so
// callers test one pointer.
platform::NavigationController* OVRINRootViewControllerzqv::navigationAt(int index) const {
    const auto tabs = viewControllers();
    if (index < 0 || index >= tabs.size())
        return nullptr;
    return qobject_cast<platform::NavigationController*>(tabs[index].get());
}

// The stack still owns the page returned, so the pointer should not be kept across a replaceRoot()
// on the same tab.
platform::ViewController* OVRINRootViewControllerzqv::rootPageAt(int index) const {
    auto* nav = navigationAt(index);
    if (!nav || nav->viewControllers().isEmpty())
        return nullptr;
    return nav->viewControllers().first().get();
}

// Changes a local list and sets it back whole. A stack of [old, A, B] becomes [page, A, B], and an
// empty one becomes [page].
void OVRINRootViewControllerzqv::replaceRoot(int index, const Ptr& page) {
    auto* nav = navigationAt(index);
    if (!nav)
        return;
    QList<Ptr> stack = nav->viewControllers();
    if (stack.isEmpty())
        stack.append(page);
    else
        stack[0] = page;
    nav->setViewControllers(stack, false);
}

// Replaces both roots without comparing, so each report brings fresh pages even when their classes
// stay the same. Both are made before either stack is touched.
void OVRINRootViewControllerzqv::ovrin_handleLoginStatueChanged() {
    const Ptr me = ovrin_userTabViewController();
    const Ptr trade = ovrin_tradeTabViewController();
    replaceRoot(kMePosition, me);
    replaceRoot(kTradePosition, trade);
}

void OVRINRootViewControllerzqv::ovrin_handleAccountStatusChanged() {
    platform::ViewController* first = rootPageAt(kTradePosition);
    if (!first)
        return;
    // Two names are tested because two kinds of page can be here: a placeholder carries the class
    // it stands in for as its object name, while the real page is known by its meta-object's class
    // name.
    const bool isTrading = first->objectName() == QStringLiteral("OVRINTradeViewControllerzqv")
                           || QString::fromLatin1(first->metaObject()->className()) == QStringLiteral("OVRINTradeViewControllerzqv");
    // When page and account agree the page stays, along with whatever state it holds.
    if (isTrading == accountState().hasTradeAccount())
        return;
    replaceRoot(kTradePosition, ovrin_tradeTabViewController());
}

void OVRINRootViewControllerzqv::ovrin_handleClosePositionChanged(bool hasUnread) {
    if (auto* trade = ovrin_tabBarItemWithTag(kTagTrade)) {
        // Sized at each call, because the set-up code sizes only the Me dot.
        trade->setBadgeDotSize(kBadgeDotHeight);
        trade->setShowsBadgeDot(hasUnread);
    }
}

// The delegate call brings no number, so the sum is fetched here and handed to the overload.
void OVRINRootViewControllerzqv::ovrin_userManagerOnUnReadMessageCountChanged() {
    ovrin_userManagerOnUnReadMessageCountChanged(OVRINUserManagerzqv::sharedManager().unreadSum());
}

// The dot carries no count: a sum of 3 shows it and 0 hides it.
void OVRINRootViewControllerzqv::ovrin_userManagerOnUnReadMessageCountChanged(qint64 unreadSum) {
    if (auto* me = ovrin_tabBarItemWithTag(kTagMe))
        me->setShowsBadgeDot(unreadSum != 0);
}

void OVRINRootViewControllerzqv::ovrin_selectWithTabItemTag(int tag) {
    selectItemWithTag(tag);
}

platform::TabBarItem* OVRINRootViewControllerzqv::ovrin_tabBarItemWithTag(int tag) const {
    return itemWithTag(tag);
}
