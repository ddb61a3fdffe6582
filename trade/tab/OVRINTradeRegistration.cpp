#include "trade/tab/OVRINTradeRegistration.h"

#include "app/router/OVRINRouterzqv.h"
#include "app/shell/OVRINRootViewControllerzqv.h"
#include "app/shell/OVRINShellHooks.h"
#include "app/shell/ShellAppDelegate.h"
#include "foundation/network/OVRINNetworkHooks.h"
#include "market/core/OVRINMarketHooks.h"
#include "trade/account/OVRINSwitchToDemoAccountHandlerzqv.h"
#include "trade/account/OVRINTradeAccountManagerzqv.h"
#include "trade/cards/OVRINTradeAccountViewzqv.h"
#include "trade/position/OVRINPositionViewControllerzqv.h"
#include "trade/tab/OVRINTradeUnloginViewControllerzqv.h"
#include "trade/tab/OVRINTradeViewControllerzqv.h"
#include "ui/helpers/CommonKit.h"
#include "user/session/OVRINUserManagerzqv.h"

#include <QObject>
#include <functional>
#include <optional>

namespace {

// Carries the manager's changes to the shell: the current account's quote group to the
// market socket, and the Trade tab's root to the account state.
class TradeShellFollower : public QObject, public OVRINAccountManagerProtocol {
public:
    void ovrin_onMTAccountManagerCurrentAccountChanged() override {
        if (ShellAppDelegate* shell = ShellAppDelegate::sharedShell())
            shell->ovrin_onMTAccountManagerCurrentAccountChanged();
    }
    void ovrin_onMTAccountManagerOpenAccountStatusChanged() override { followAccountState(); }
    void ovrin_onMTAccountManagerOpenUserInfoChanged() override { followAccountState(); }

private:
    static void followAccountState() {
        platform::Window* window = CommonKit::keyWindow();
        if (auto* root = window ? dynamic_cast<OVRINRootViewControllerzqv*>(window->rootViewController().get()) : nullptr)
            root->ovrin_handleAccountStatusChanged();
    }
};

// Tells its owner of every change of the current account; goes with its owner (the
// manager's listener list lets go of listeners that are destroyed).
class TradeAccountChangeRelay : public QObject, public OVRINAccountManagerProtocol {
public:
    TradeAccountChangeRelay(QObject* owner, std::function<void()> changed)
        : QObject(owner), m_changed(std::move(changed)) {
        OVRINTradeAccountManagerzqv::shardManager().addDelegate(this);
    }
    void ovrin_onMTAccountManagerCurrentAccountChanged() override {
        if (m_changed)
            m_changed();
    }

private:
    std::function<void()> m_changed;
};

TradeShellFollower& tradeShellFollower() {
    static TradeShellFollower follower;
    return follower;
}

bool tradeDemoAccountCurrent() {
    if (!OVRINUserManagerzqv::sharedManager().isLogin())
        return false;
    const OVRINTradeAccountStatus status = OVRINTradeAccountManagerzqv::shardManager().status();
    return status == OVRINTradeAccountStatus::DemoOnly || status == OVRINTradeAccountStatus::DemoCurrent;
}

} // namespace

void ovrin_registerTradeClasses() {
    OVRINRouterzqv::registerClass<OVRINTradeViewControllerzqv>(QStringLiteral("OVRINTradeViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINTradeUnloginViewControllerzqv>(QStringLiteral("OVRINTradeUnloginViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINPositionViewControllerzqv>(QStringLiteral("OVRINPositionViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINSwitchToDemoAccountHandlerzqv>(QStringLiteral("OVRINSwitchToDemoAccountHandlerzqv"));
}

void ovrin_installTradeHooks() {
    OVRINShellHooks& shell = OVRINShellHooks::shared();
    shell.configTradeAccountManager = [] {
        OVRINTradeAccountManagerzqv& manager = OVRINTradeAccountManagerzqv::shardManager();
        manager.config();
        manager.removeDelegate(&tradeShellFollower());
        manager.addDelegate(&tradeShellFollower());
    };
    shell.hasTradeAccount = [] { return OVRINTradeAccountManagerzqv::shardManager().hasAccount(); };
    shell.currentQuoteGroup = [] { return OVRINTradeAccountManagerzqv::shardManager().currentQuoteGroup(); };
    shell.currentTradeAccount = []() -> std::optional<OVRINCurrentTradeAccount> {
        const OVRINTradeAccountModelPtr current = OVRINTradeAccountManagerzqv::shardManager().currentAccount();
        if (!current)
            return std::nullopt;
        return OVRINCurrentTradeAccount{current->accountId, current->accountType, current->underReview};
    };
    shell.observeCurrentAccount = [](QObject* owner, std::function<void()> changed) {
        if (owner)
            new TradeAccountChangeRelay(owner, std::move(changed));
    };
    OVRINNetworkHooks::shared().currentAccountId = [] {
        const OVRINTradeAccountModelPtr current = OVRINTradeAccountManagerzqv::shardManager().currentAccount();
        return current ? current->accountId : QString();
    };
    shell.meAccountPanel = [](platform::NavigationController* nav, std::function<void()> heightChanged) -> platform::View* {
        auto* panel = new OVRINTradeAccountViewzqv(nav);
        panel->setOnStatusStyleChangeBlock([heightChanged](OVRINTradeAccountViewzqv*) {
            if (heightChanged)
                heightChanged();
        });
        return panel;
    };
    OVRINMarketHooks::shared().demoAccountCurrent = tradeDemoAccountCurrent;
}
