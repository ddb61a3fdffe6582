#include "messages/center/MessageUserInfoSource.h"

#include "messages/center/OVRINMessageNetServicezqv.h"
#include "user/session/OVRINUserInfoSources.h"

void ovrin_installMessageUserInfoSource() {
    OVRINUserInfoSources::shared().unreadMessages = [](OVRINBaseNetServicezqv::Completion done) {
        return OVRINMessageNetServicezqv::ovrin_checkHasUnReadMessageWithModelClass({}, std::move(done));
    };
}
