#include "messages/bases/centre/MessageChatOpener.h"

#include "chat/core/service/OVRINChatConversationScreen.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/controller/NavigationController.h"

namespace message_chat {

bool openConversation(platform::NavigationController* navigation, Opening opening) {
    if (!navigation)
        return false;
    std::unique_ptr<platform::ViewController> made =
        platform::TypeRegistry::shared().create<platform::ViewController>(kChatConversationScreenName);
    auto* screen = dynamic_cast<OVRINChatConversationScreen*>(made.get());
    if (!screen)
        return false;
    if (opening.location)
        screen->setLocationModel(opening.location);
    screen->setChatListModel(opening.chat);
    if (opening.clearAndReload)
        screen->setClearAndReloadBlock(std::move(opening.clearAndReload));
    platform::ViewController::Ptr controller(made.release());
    controller->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(controller, true);
    return true;
}

OVRINChatListModelzqv conversationOfMessage(const OVRINChatMessageDataModelzqv& message) {
    OVRINChatListModelzqv chat;
    chat.chatId = message.chatId;
    chat.profilePhoto = message.imUserFromProfilePhoto;
    chat.name = message.imUserFromNickname;
    chat.type = message.groupId > 0 ? OVRINChatListModelzqv::kTypeGroup : OVRINChatListModelzqv::kTypePrivate;
    chat.groupId = message.groupId;
    chat.imUserIdTo = message.imUserIdTo;
    return chat;
}

} // namespace message_chat
