/*
 * Spreads the word that messages were read: observers of the notification hear it first, then a
 * signed-in session is asked to recount.
 */
#include "messages/core/center/MessageUnread.h"

#include "platform/core/NotificationCenter.h"
#include "user/core/session/OVRINUserManagerzqv.h"

namespace message_unread {

void tellRead() {
    platform::NotificationCenter::defaultCenter().post(kMessageUnreadChangedNotification);
    OVRINUserManagerzqv& session = OVRINUserManagerzqv::sharedManager();
    if (session.isLogin())
        session.ovrin_checkHasUnReadMessageAndNotice();
}

} // namespace message_unread
