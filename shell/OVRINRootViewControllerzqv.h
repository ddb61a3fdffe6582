#pragma once

#include "config/ConfigNotifications.h"
#include "platform/ui/controller/TabBarController.h"
#include "trade/core/records/OVRINClosePositionUnreadManager.h"
#include "user/core/session/QZRUserManagerDelegate.h"

#include <QString>
#include <functional>

namespace platform {
class NavigationController;
}

// The window's root after the launch screen: five tabs (Home, Markets, Trade, Community,
// Me), each a navigation stack, identified by their item tags. The Trade and Me root pages
// follow the sign-in and account state; pages pushed above them stay when they change.
// Root pages are made by class name through the router's registry; a page whose class is
// not registered yet is a plain titled page.
class OVRINRootViewControllerzqv : public platform::TabBarController, public QZRUserManagerDelegate {
    Q_OBJECT
public:
    enum Tag { kTagMarkets = 100, kTagTrade = 101, kTagMe = 102, kTagHome = 103, kTagCommunity = 104 };

    OVRINRootViewControllerzqv();
    ~OVRINRootViewControllerzqv() override;

    // What the Trade and Me roots follow: signed in, and holding a usable trading account.
    // They ask the user session and the trading-account manager; a test may answer instead.
    struct AccountState {
        std::function<bool()> signedIn;
        std::function<bool()> hasTradeAccount;
    };
    static AccountState& accountState();

    void ovrin_onInitRootControllers();
    static platform::ViewController::Ptr ovrin_tradeTabViewController();
    static platform::ViewController::Ptr ovrin_userTabViewController();
    // A new root page of the class, or a plain titled page when it is not registered.
    static platform::ViewController::Ptr pageOfClass(const QString& className, const QString& title);

    void ovrin_selectWithTabItemTag(int tag);
    platform::TabBarItem* ovrin_tabBarItemWithTag(int tag) const;

    void ovrin_handleLoginStatueChanged();
    void ovrin_handleAccountStatusChanged();
    // `hasUnread`: the closed-position unread manager has unread results.
    void ovrin_handleClosePositionChanged(bool hasUnread);
    // The user manager's counters changed: the Me dot follows their sum.
    void ovrin_userManagerOnUnReadMessageCountChanged() override;
    // `unreadSum`: the user manager's five unread counters added up.
    void ovrin_userManagerOnUnReadMessageCountChanged(qint64 unreadSum);

    // The root page of the navigation stack at the position, or null.
    platform::ViewController* rootPageAt(int index) const;

    // Lays out and paints the window holding the tab bar now, instead of at the loop's next
    // paint: the first screen reaches the display before the start services run. False
    // when the tab bar could not be painted yet (a window the display has not shown).
    bool showFirstFrame();

private:
    platform::NavigationController* navigationAt(int index) const;
    void replaceRoot(int index, const platform::ViewController::Ptr& page);
    void applyAppearance();
};
