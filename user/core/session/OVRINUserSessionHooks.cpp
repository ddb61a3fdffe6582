#include "user/core/session/OVRINUserSessionHooks.h"

#include "config/ConfigHooks.h"
#include "foundation/network/OVRINNetworkHooks.h"
#include "user/core/session/OVRINUserManagerzqv.h"

void ovrin_installUserSessionHooks() {
    auto& network = OVRINNetworkHooks::shared();
    network.token = [] { return OVRINUserManagerzqv::sharedManager().token(); };
    network.sessionRejected = [](const QString& token, const QString& reason) {
        OVRINUserManagerzqv::sharedManager().ovrin_sessionRejected(token, reason);
    };

    auto& config = ConfigHooks::shared();
    config.isLogin = [] { return OVRINUserManagerzqv::sharedManager().isLogin(); };
    config.userId = [] { return OVRINUserManagerzqv::sharedManager().signedInUserId(); };
    config.autoFollowFlag = [] {
        const auto user = OVRINUserManagerzqv::sharedManager().user();
        return user && user->autoFollowFlag();
    };
}
