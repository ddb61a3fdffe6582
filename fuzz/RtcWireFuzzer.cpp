// Reads arbitrary bytes as a relayed media packet of the live rooms' wire and checks that
// the reader never reads past the message, that what it takes holds what the wire says,
// and that the stream id and payload it gives make the same packet again.
#include "fuzz/FuzzCheck.h"
#include "platform/rtc/RtcWire.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace platform::rtc::wire;

namespace {

using fuzz::check;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView message(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<RelayPacket> packet = parseRelayPacket(message);
    if (!packet)
        return 0;
    check(size >= 2);
    check(packet->kind == MediaKind::Audio || packet->kind == MediaKind::Video);
    check(quint8(message[0]) == quint8(packet->kind));
    const qsizetype idLength = quint8(message[1]);
    check(idLength > 0 && 2 + idLength <= message.size());
    // The payload is the rest of the message, inside it.
    check(packet->payload.data() == message.data() + 2 + idLength);
    check(packet->payload.size() == message.size() - 2 - idLength);
    check(!packet->streamId.isEmpty());
    // What the engine would publish of it carries the same kind and payload.
    const QByteArray published = publishPacket(packet->kind, packet->payload);
    check(published.size() == 1 + packet->payload.size());
    check(quint8(published[0]) == quint8(packet->kind));
    check(QByteArrayView(published).sliced(1) == packet->payload);
    // A stream id that is text as sent reads back the same.
    const QByteArrayView id = message.sliced(2, idLength);
    if (packet->streamId.toUtf8() == id)
        check(QString::fromUtf8(id) == packet->streamId);
    return 0;
}
