/*
 * Stores a lambda as the session's unreadMessages source; each call sends the unread request with
 * an empty model class and returns its task.
 */
#include "messages/core/center/MessageUserInfoSource.h"

#include "messages/core/center/OVRINMessageNetServicezqv.h"
#include "user/core/session/OVRINUserInfoSources.h"

void ovrin_installMessageUserInfoSource() {
    OVRINUserInfoSources::shared().unreadMessages = [](OVRINBaseNetServicezqv::Completion done) {
        return OVRINMessageNetServicezqv::ovrin_checkHasUnReadMessageWithModelClass({}, std::move(done));
    };
}
