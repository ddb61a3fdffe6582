#pragma once

#include "services/router/QZRRouterOpenInterceptor.h"
#include "chat/core/model/OVRINChatListModelzqv.h"

#include <functional>
#include <optional>

// The handler of "/app/im/chat/detail?jsonParam=...": pushes the conversation screen for
// the conversation the link carries, unless that conversation is already on top. Only the
// link's `chatId` is read, and only to ask the server: the conversation opens when it is
// one of the signed-in IM identity's conversations, with the server's record of it (a link
// can neither open another user's conversation nor address a message). A link without
// valid JSON or without a conversation id opens nothing.
class OVRINIMChatDetailHandlerzqv : public QZRRouterOpenInterceptor {
public:
    bool ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl& url, const OVRINRouterItemzqv& item) override;
    void ovrin_customePageOpenHandleWithURL(const QUrl& url, const OVRINRouterItemzqv& item) override;

    // The conversation of a link's "jsonParam"; none without one or when it is not JSON.
    static std::optional<OVRINChatListModelzqv> conversationOfLink(const QUrl& url);
    // Asks the server for the user's conversation of that id; the completion gets it, or
    // none when the user has no such conversation or the server did not answer.
    static void verifyConversation(qint64 chatId, std::function<void(const std::optional<OVRINChatListModelzqv>&)> done);
    // What the route does: asks the server about the link's conversation and opens it when
    // it is the user's. `done` gets whether a screen was pushed, once the link was acted on
    // (at once for a link without a conversation).
    static void openLink(const QUrl& url, std::function<void(bool opened)> done = {});
    // Pushes the conversation screen for the conversation unless it is on top already;
    // whether it pushed one.
    static bool openConversation(const OVRINChatListModelzqv& conversation);
};
