/*
 * Opens the conversation that an app link points to, after the server has confirmed that it
 * belongs to the user. The route entry passes to openLink, which takes the id from the link, has
 * it looked up in the user's own chat list and pushes the screen with the record found there. The
 * lookup ends in a callback, so the current screen is only examined when the answer arrives.
 */
#include "chat/screens/route/OVRINIMChatDetailHandlerzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "chat/core/service/OVRINChatConversationScreen.h"
#include "chat/core/service/OVRINChatNetServicezqv.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/controller/NavigationController.h"
#include "user/core/session/OVRINUserManagerzqv.h"

// Every link may pass here because the real check needs the server and is made later, in
// verifyConversation.
bool OVRINIMChatDetailHandlerzqv::ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl&, const OVRINRouterItemzqv&) {
    return true;
}

// A missing parameter and an empty one both read as an empty string and give no conversation.
std::optional<OVRINChatListModelzqv> OVRINIMChatDetailHandlerzqv::conversationOfLink(const QUrl& url) {
    const QVariantMap query = OVRINRouterzqv::queryDicFromURL(url);
    const QString json = query.value(QStringLiteral("jsonParam")).toString();
    if (json.isEmpty())
        return std::nullopt;
    return platform::modelFromJsonText<OVRINChatListModelzqv>(json);
}

// The completion is called without a test, so it must not be empty, unlike the one of openLink.
void OVRINIMChatDetailHandlerzqv::verifyConversation(
    qint64 chatId, std::function<void(const std::optional<OVRINChatListModelzqv>&)> done) {
    OVRINChatNetServicezqv::ovrin_getChatListWithModelClass(
        OVRINModelClass::of<OVRINChatListModelzqv>(), QString(), OVRINUserManagerzqv::sharedManager().imUserId(),
        [chatId, done = std::move(done)](const OVRINResponseResultzqv& result) {
            // Stays empty when the request fails, the data has another type or no id matches, so
            // callers cannot tell these apart. Should an id occur twice, the later record wins.
            std::optional<OVRINChatListModelzqv> found;
            if (result.isSuccess())
                if (const auto* list = result.responseDataAs<QList<OVRINChatListModelzqv>>())
                    for (const OVRINChatListModelzqv& conversation : *list)
                        if (conversation.chatId == chatId)
                            found = conversation;
            done(found);
        });
}

void OVRINIMChatDetailHandlerzqv::ovrin_customePageOpenHandleWithURL(const QUrl& url, const OVRINRouterItemzqv&) {
    openLink(url);
}

void OVRINIMChatDetailHandlerzqv::openLink(const QUrl& url, std::function<void(bool opened)> done) {
    const std::optional<OVRINChatListModelzqv> linked = conversationOfLink(url);
    // An id of 0 counts as no conversation, so no request is made for it.
    if (!linked || linked->chatId == 0) {
        if (done)
            done(false);
        return;
    }
    verifyConversation(linked->chatId, [done = std::move(done)](const std::optional<OVRINChatListModelzqv>& conversation) {
        if (!conversation)
            platform::Log::warn(QStringLiteral("chat"), QStringLiteral("a chat link to a conversation the user is not in"));
        // The server's record is opened, not the one parsed from the link.
        const bool opened = conversation && openConversation(*conversation);
        if (done)
            done(opened);
    });
}

bool OVRINIMChatDetailHandlerzqv::openConversation(const OVRINChatListModelzqv& conversation) {
    platform::ViewController* top = OVRINRouterzqv::currentViewController();
    if (!top)
        return false;
    // False here means that nothing was pushed, even though the wanted conversation is already in
    // view.
    if (const auto* shown = dynamic_cast<const OVRINChatConversationScreen*>(top);
        shown && shown->chatListModel().chatId == conversation.chatId)
        return false;
    platform::NavigationController* navigation = top->navigationController();
    if (!navigation)
        return false;
    std::unique_ptr<platform::ViewController> made =
        platform::TypeRegistry::shared().create<platform::ViewController>(kChatConversationScreenName);
    auto* screen = dynamic_cast<OVRINChatConversationScreen*>(made.get());
    if (!screen)
        return false;
    // The conversation is set before the push so that the screen has it when it appears.
    screen->setChatListModel(conversation);
    // Until this point the unique_ptr frees the new screen on an early return; from here the
    // shared pointer owns it.
    platform::ViewController::Ptr controller(made.release());
    controller->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(controller, true);
    return true;
}
