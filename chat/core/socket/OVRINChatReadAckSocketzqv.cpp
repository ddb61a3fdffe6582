/*
 * Turns each pushed read receipt into a change in the message store, then into a call to the
 * listeners. The shared instance sits in a function-local slot; the base class subscribes the
 * topic and hands each body to deliver.
 */
#include "chat/core/socket/OVRINChatReadAckSocketzqv.h"

#include "chat/core/store/ChatMessageStore.h"
#include "platform/core/Log.h"

namespace {

std::unique_ptr<OVRINChatReadAckSocketzqv>& readAckSocketSlot() {
    static std::unique_ptr<OVRINChatReadAckSocketzqv> socket;
    return socket;
}

} // namespace

OVRINChatReadAckSocketzqv& OVRINChatReadAckSocketzqv::sharedInstance() {
    auto& slot = readAckSocketSlot();
    if (!slot) {
        slot = std::make_unique<OVRINChatReadAckSocketzqv>();
        // Only the shared instance follows the account reports; one constructed directly stays
        // unconnected until it is told to connect.
        slot->followAccountReports();
    }
    return *slot;
}

void OVRINChatReadAckSocketzqv::resetSharedInstance() { readAckSocketSlot().reset(); }

OVRINChatReadAckSocketzqv::OVRINChatReadAckSocketzqv() : ChatTopicSocket(kTopicPrefix) {}

void OVRINChatReadAckSocketzqv::deliver(const QString& body) {
    const std::optional<OVRINChatReadAckModelzqv> readAck = platform::modelFromJsonText<OVRINChatReadAckModelzqv>(body);
    if (!readAck) {
        platform::Log::warn(QStringLiteral("chat"), QStringLiteral("a read receipt that is not a JSON object; dropped"));
        return;
    }
    // Kept for the next visit of the conversation (and the next run), not only shown now.
    ChatMessageStore::shared().markChatRead(readAck->chatId);
    // Listeners run after the store was updated. A receipt whose chatId is 0 changes no row, yet
    // still reaches them.
    m_multiDelegate.forwardInvocation(&QZRChatReadAckSocketDelegate::ovrin_socket_onReceiveReadAck, *readAck);
}
