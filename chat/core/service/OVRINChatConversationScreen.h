#pragma once

#include "chat/core/model/OVRINChatListModelzqv.h"
#include "chat/core/model/OVRINChatMessageDataModelzqv.h"

#include <functional>
#include <optional>

// What other screens need of the conversation screen registered under the name
// "OVRINChatViewControllerzqv": the conversation it shows and a way to give it one before
// it is shown, the message to open on, and the callback it runs when it goes away. The
// screen (a platform::ViewController) implements this interface; screens of other areas
// create it by its registered name.
class OVRINChatConversationScreen {
public:
    virtual ~OVRINChatConversationScreen() = default;
    virtual const OVRINChatListModelzqv& chatListModel() const = 0;
    virtual void setChatListModel(const OVRINChatListModelzqv& conversation) = 0;
    virtual void setLocationModel(const std::optional<OVRINChatMessageDataModelzqv>& message) = 0;
    virtual void setClearAndReloadBlock(std::function<void()> block) = 0;
};

// The registered name of the conversation screen.
inline const QString kChatConversationScreenName = QStringLiteral("OVRINChatViewControllerzqv");

// The batch mode of the same screen: one message to many private chats of a category. The
// opener hands it the recipients and the view shown above the messages; that view reports
// a change of its height through groupSendHeaderDidResize().
class OVRINChatGroupSendScreen {
public:
    virtual ~OVRINChatGroupSendScreen() = default;
    virtual void setIsGroupSend(bool groupSend) = 0;
    virtual void setGroupSendChatList(const QList<OVRINChatListModelzqv>& chats) = 0;
    virtual void setChatCategoryId(qint64 chatCategoryId) = 0;
    virtual void setGroupSendHeaderView(QWidget* header) = 0;
    virtual void groupSendHeaderDidResize() = 0;
};

// Posted by the group settings when a group's name or avatar changed (user info "chatId"
// as decimal text and "name" or "avatar"); the open conversation and the chat lists of
// that chat follow it.
inline const QString kMessageChatInfoChangedNotification = QStringLiteral("kMessageChatInfoChangedNotification");

// Posted, without object, when the chat categories, the message types' settings or the
// conversations in the chat list changed (a chat deleted, pinned, a group left, disbanded or
// created); the Messages page loads again.
inline const QString kMessageChatCategoryInfoUpdateNotification = QStringLiteral("kMessageChatCategoryInfoUpdateNotification");

namespace platform {
class ViewController;
} // namespace platform

// The chat list in its forward mode: a list of the user's chats from which the message is
// forwarded. A chosen chat (its group ban checked) is handed to openCard with the list as
// the page to show the forward card over; the list leaves once the card has sent.
class OVRINChatForwardTargetScreen {
public:
    using OpenCard = std::function<void(const OVRINChatListModelzqv& chat, platform::ViewController* host)>;
    virtual ~OVRINChatForwardTargetScreen() = default;
    virtual void setForwardModel(const OVRINChatMessageDataModelzqv& message, OpenCard openCard) = 0;
};

// The registered name of the chat list that offers the forward mode.
inline const QString kChatForwardTargetScreenName = QStringLiteral("OVRINMessageChildViewControllerzqv");
