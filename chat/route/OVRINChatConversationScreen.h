#pragma once

#include "chat/model/OVRINChatListModelzqv.h"

// What the chat detail route needs of the conversation screen registered under the name
// "OVRINChatViewControllerzqv": the conversation it shows and a way to give it one before
// it is shown. The screen (a platform::ViewController) implements this interface.
class OVRINChatConversationScreen {
public:
    virtual ~OVRINChatConversationScreen() = default;
    virtual const OVRINChatListModelzqv& chatListModel() const = 0;
    virtual void setChatListModel(const OVRINChatListModelzqv& conversation) = 0;
};

// The registered name of the conversation screen.
inline const QString kChatConversationScreenName = QStringLiteral("OVRINChatViewControllerzqv");
