#include "chat/transport/ChatUserInfoSource.h"

#include "chat/transport/OVRINChatNetServicezqv.h"
#include "user/session/OVRINChatImUserInfoModelzqv.h"
#include "user/session/OVRINUserInfoSources.h"

void ovrin_installChatUserInfoSource() {
    OVRINUserInfoSources::shared().lastImUserInfo = [](OVRINBaseNetServicezqv::Completion done) {
        return OVRINChatNetServicezqv::ovrin_getLastImUserInfoWithModelClass(
            OVRINModelClass::of<OVRINChatImUserInfoModelzqv>(), std::move(done));
    };
}
