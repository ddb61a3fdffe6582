#include "chat/screens/route/OVRINChatRegistration.h"

#include "services/router/OVRINRouterzqv.h"
#include "chat/core/media/OVRINRecordManagerzqv.h"
#include "chat/screens/conversation/OVRINChatViewControllerzqv.h"
#include "chat/screens/groups/ChatGroupsRegistration.h"
#include "chat/screens/route/OVRINIMChatDetailHandlerzqv.h"
#include "chat/core/service/ChatOutbox.h"
#include "chat/core/socket/OVRINChatReadAckSocketzqv.h"
#include "chat/core/socket/OVRINChatSocketzqv.h"
#include "platform/ui/overlay/AlertPresentationController.h"
#include "platform/ui/overlay/AlertView.h"

void ovrin_registerChatClasses() {
    OVRINRouterzqv::registerClass<OVRINIMChatDetailHandlerzqv>(QStringLiteral("OVRINIMChatDetailHandlerzqv"));
    OVRINRouterzqv::registerClass<OVRINChatViewControllerzqv>(kChatConversationScreenName);
    ovrin_registerChatGroupClasses();
    OVRINRecordManagerzqv::setPermissionAlertPresenter([](const QString& title, const QString& message,
                                                          const QString& button) {
        platform::ViewController* top = OVRINRouterzqv::currentViewController();
        if (!top)
            return;
        auto* alert = new platform::AlertView(title, message);
        alert->addAction(button, platform::AlertView::ActionStyle::Default);
        top->presentViewController(std::make_shared<platform::AlertPresentationController>(alert), true);
    });
    ChatOutbox::shared().resendWaiting();
    // The new-message socket lives from start-up: it connects at the first current-account
    // report, and each fresh subscription (after a lost connection too) sends the messages
    // still waiting in the outbox again.
    OVRINChatSocketzqv::sharedInstance();
    // So does the read-receipt socket: a receipt that comes while no conversation is open
    // still marks the stored messages read.
    OVRINChatReadAckSocketzqv::sharedInstance();
}
