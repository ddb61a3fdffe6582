/*
 * Passes pushed chat messages through the catch-up into the store and on to the listeners, and
 * restarts waiting sends after a connect. The base class owns the connection and calls deliver and
 * didSubscribe.
 */
#include "chat/core/socket/OVRINChatSocketzqv.h"

#include "chat/core/service/ChatCatchUp.h"
#include "chat/core/service/ChatOutbox.h"

namespace {

std::unique_ptr<OVRINChatSocketzqv>& chatSocketSlot() {
    static std::unique_ptr<OVRINChatSocketzqv> socket;
    return socket;
}

} // namespace

OVRINChatSocketzqv& OVRINChatSocketzqv::sharedInstance() {
    auto& slot = chatSocketSlot();
    if (!slot) {
        slot = std::make_unique<OVRINChatSocketzqv>();
        slot->followAccountReports();
    }
    return *slot;
}

void OVRINChatSocketzqv::resetSharedInstance() { chatSocketSlot().reset(); }

OVRINChatSocketzqv::OVRINChatSocketzqv() : ChatTopicSocket(kTopicPrefix) {}

void OVRINChatSocketzqv::deliver(const QString& body) {
    const std::optional<OVRINChatMessageDataModelzqv> message = OVRINChatMessageDataModelzqv::fromJsonString(body);
    // Kept before anything shows it; a hole it shows in the stored history is filled.
    if (message)
        ChatCatchUp::shared().received(*message);
    m_multiDelegate.forwardInvocation(&QZRChatSocketDelegate::ovrin_socket_onReceiveNewMessage, message);
}

// The base calls this only after a fresh connection was subscribed. A reconnect that renews the
// topic on a live connection of the session skips it, so nothing is resent then.
void OVRINChatSocketzqv::didSubscribe() {
    ChatOutbox::shared().resendWaiting();
    m_multiDelegate.forwardInvocation(&QZRChatSocketDelegate::ovrin_socket_didSubscribe);
}
