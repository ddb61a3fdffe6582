#include "platform/rtc/RtcWire.h"

namespace platform::rtc::wire {

QByteArray publishPacket(MediaKind kind, QByteArrayView payload) {
    QByteArray packet;
    packet.reserve(1 + payload.size());
    packet.append(char(kind));
    packet.append(payload);
    return packet;
}

std::optional<RelayPacket> parseRelayPacket(QByteArrayView message) {
    if (message.size() < 2)
        return std::nullopt;
    const auto kind = quint8(message[0]);
    if (kind != quint8(MediaKind::Audio) && kind != quint8(MediaKind::Video))
        return std::nullopt;
    const auto idLength = qsizetype(quint8(message[1]));
    if (idLength == 0 || message.size() < 2 + idLength)
        return std::nullopt;
    RelayPacket packet;
    packet.kind = MediaKind(kind);
    packet.streamId = QString::fromUtf8(message.sliced(2, idLength));
    packet.payload = message.sliced(2 + idLength);
    return packet;
}

} // namespace platform::rtc::wire
