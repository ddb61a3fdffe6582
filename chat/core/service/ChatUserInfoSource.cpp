/*
 * Points the user session's lastImUserInfo hook at the chat service, with
 * OVRINChatImUserInfoModelzqv as result model, so the session can refresh through the hook.
 */
#include "chat/core/service/ChatUserInfoSource.h"

#include "chat/core/service/OVRINChatNetServicezqv.h"
#include "user/core/session/OVRINChatImUserInfoModelzqv.h"
#include "user/core/session/OVRINUserInfoSources.h"

void ovrin_installChatUserInfoSource() {
    OVRINUserInfoSources::shared().lastImUserInfo = [](OVRINBaseNetServicezqv::Completion done) {
        return OVRINChatNetServicezqv::ovrin_getLastImUserInfoWithModelClass(
            OVRINModelClass::of<OVRINChatImUserInfoModelzqv>(), std::move(done));
    };
}
