#include "messages/screens/groups/GroupSendOpener.h"

#include "chat/core/service/OVRINChatConversationScreen.h"
#include "messages/screens/groups/OVRINMessageGroupSendHeaderViewzqv.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/controller/NavigationController.h"

#include <QPointer>

namespace group_send {

bool openBatchChat(platform::NavigationController* navigation, const QList<OVRINChatListModelzqv>& recipients,
                   qint64 chatCategoryId) {
    if (!navigation)
        return false;
    std::unique_ptr<platform::ViewController> made =
        platform::TypeRegistry::shared().create<platform::ViewController>(kChatConversationScreenName);
    auto* screen = dynamic_cast<OVRINChatGroupSendScreen*>(made.get());
    if (!screen)
        return false;
    screen->setIsGroupSend(true);
    screen->setGroupSendChatList(recipients);
    screen->setChatCategoryId(chatCategoryId);
    platform::ViewController::Ptr controller(made.release());
    auto* header = new OVRINMessageGroupSendHeaderViewzqv(recipients);
    std::weak_ptr<platform::ViewController> weak = controller;
    header->updateBlock = [weak, screen] {
        if (weak.lock())
            screen->groupSendHeaderDidResize();
    };
    screen->setGroupSendHeaderView(header);
    controller->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(controller, true);
    return true;
}

} // namespace group_send
