#pragma once

#include "chat/model/OVRINChatListModelzqv.h"
#include "chat/model/OVRINChatMessageDataModelzqv.h"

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
