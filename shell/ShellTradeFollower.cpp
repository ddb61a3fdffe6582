/*
 * Passes a change of the current trading account on to the shell delegate, if one exists, through
 * a single static follower that is registered once the account manager has been configured.
 */
#include "shell/ShellTradeFollower.h"

#include "shell/ShellAppDelegate.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"

#include <QObject>

namespace {

class TradeShellFollower : public QObject, public OVRINAccountManagerProtocol {
public:
    void ovrin_onMTAccountManagerCurrentAccountChanged() override {
        if (ShellAppDelegate* shell = ShellAppDelegate::sharedShell())
            shell->ovrin_onMTAccountManagerCurrentAccountChanged();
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
    // Taking the follower out first keeps a repeated call from registering it twice.
    manager.removeDelegate(&tradeShellFollower());
    manager.addDelegate(&tradeShellFollower());
}
