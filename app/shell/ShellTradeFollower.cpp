#include "app/shell/ShellTradeFollower.h"

#include "app/shell/OVRINRootViewControllerzqv.h"
#include "app/shell/ShellAppDelegate.h"
#include "platform/ui/controller/Window.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "ui/helpers/CommonKit.h"

#include <QObject>

namespace {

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

TradeShellFollower& tradeShellFollower() {
    static TradeShellFollower follower;
    return follower;
}

} // namespace

void ovrin_configTradeAccountManager() {
    OVRINTradeAccountManagerzqv& manager = OVRINTradeAccountManagerzqv::shardManager();
    manager.config();
    manager.removeDelegate(&tradeShellFollower());
    manager.addDelegate(&tradeShellFollower());
}
