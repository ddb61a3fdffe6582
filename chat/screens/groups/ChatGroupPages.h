#pragma once
// What the chat settings and group pages share: the notifications they post and observe,
// the signed-in user's IM identity, and the member-list request every group page makes.

#include "chat/core/model/OVRINChatGroupMemberInfoModelzqv.h"
#include "chat/core/service/OVRINChatConversationScreen.h"
#include "foundation/network/OVRINResponseResultzqv.h"

#include <QList>
#include <QString>
#include <QVariantMap>
#include <functional>

namespace platform {
class ViewController;
}

// Posted (no object, no user info) after a change of a group's members, roles or mutes;
// the group settings, members and administrators pages load their members again.
inline const QString kMessageChatGroupMembersUpdateNotification = QStringLiteral("kMessageChatGroupMembersUpdateNotification");

namespace chat_groups {

enum class GroupRole : qint64 { Owner = 1, Admin = 2, Member = 3 };
inline qint64 roleNumber(GroupRole role) { return qint64(role); }

// The signed-in user's IM user id as decimal text.
QString ownImUserId();
// Whether the user's IM permissions hold "PRIVATE_CHAT_USER_INFO".
bool mayViewPrivateDetails();
// The whole member list of a group (page 1 of 10000) with extra query entries; the
// callback gets the envelope and the members (empty unless code 200).
using MembersBlock = std::function<void(const OVRINResponseResultzqv& result, const QList<OVRINChatGroupMemberInfoModelzqv>& members)>;
void requestMembers(qint64 groupId, const QVariantMap& extra, MembersBlock block);
// Posts the members notification.
void postMembersChanged();
// Pushes a page on the navigation stack of the given page (or the top-most one).
void pushPage(platform::ViewController* from, std::shared_ptr<platform::ViewController> page);
// Runs the block on the main queue after half a second while the page lives.
void afterHalfSecond(platform::ViewController* page, std::function<void()> block);

} // namespace chat_groups
