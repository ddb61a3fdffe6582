#include "sandbox/live/LiveGifts.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <cmath>

namespace sandbox {
namespace {

// The protocol-buffer wire format, as far as the movie message needs it.
class GiftWire {
public:
    void varint(quint64 value) {
        while (value >= 0x80) {
            m_bytes.append(char((value & 0x7F) | 0x80));
            value >>= 7;
        }
        m_bytes.append(char(value));
    }
    void tag(int field, int wireType) { varint(quint64(field) << 3 | quint64(wireType)); }
    void floatField(int field, float value) {
        tag(field, 5);
        quint32 bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        char raw[4];
        qToLittleEndian(bits, raw);
        m_bytes.append(raw, 4);
    }
    void intField(int field, qint64 value) {
        tag(field, 0);
        varint(quint64(value));
    }
    void bytesField(int field, const QByteArray& bytes) {
        tag(field, 2);
        varint(quint64(bytes.size()));
        m_bytes.append(bytes);
    }
    void messageField(int field, const GiftWire& message) { bytesField(field, message.m_bytes); }
    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// A zlib stream of stored (uncompressed) blocks: any inflater reads it.
QByteArray giftZlibStored(const QByteArray& data) {
    QByteArray out;
    out.append(char(0x78));
    out.append(char(0x01));
    constexpr int kBlock = 65535;
    qsizetype offset = 0;
    do {
        const int length = int(std::min<qsizetype>(kBlock, data.size() - offset));
        const bool last = offset + length >= data.size();
        out.append(char(last ? 1 : 0));
        char sizes[4];
        qToLittleEndian(quint16(length), sizes);
        qToLittleEndian(quint16(~quint16(length)), sizes + 2);
        out.append(sizes, 4);
        out.append(data.constData() + offset, length);
        offset += length;
    } while (offset < data.size());
    quint32 a = 1, b = 0;
    for (const char c : data) {
        a = (a + quint8(c)) % 65521;
        b = (b + a) % 65521;
    }
    char adler[4];
    qToBigEndian(quint32(b << 16 | a), adler);
    out.append(adler, 4);
    return out;
}

} // namespace

QJsonObject LiveGift::json(const QString& base) const {
    QJsonObject gift{{QStringLiteral("id"), id},
                     {QStringLiteral("name"), name},
                     {QStringLiteral("icon"), base + iconPath},
                     {QStringLiteral("amount"), amount},
                     {QStringLiteral("type"), type},
                     {QStringLiteral("animation"), !animationPath.isEmpty()},
                     {QStringLiteral("fileUrl"), animationPath.isEmpty() ? QString() : base + animationPath},
                     {QStringLiteral("displayTime"), displayTime}};
    if (!blackTransparency.isEmpty())
        gift.insert(QStringLiteral("style"), QJsonObject{{QStringLiteral("blackTransparency"), blackTransparency}});
    return gift;
}

const QList<LiveGift>& LiveGifts::catalogue() {
    static const QList<LiveGift> gifts{
        {1, QStringLiteral("Heart"), QStringLiteral("/images/live/gift-heart.png"), QStringLiteral("1"), QStringLiteral("HEART"), 3, {}, {}},
        {2, QStringLiteral("Rose"), QStringLiteral("/images/live/gift-rose.png"), QStringLiteral("5"), QStringLiteral("ROSE"), 3, {}, {}},
        {3, QStringLiteral("Star"), QStringLiteral("/images/live/gift-star.png"), QStringLiteral("10"), QStringLiteral("STAR"), 4,
         QStringLiteral("/live/animation/star.svga"), {}},
        {4, QStringLiteral("Rocket"), QStringLiteral("/images/live/gift-rocket.png"), QStringLiteral("50"),
         QStringLiteral("ROCKET"), 5, QStringLiteral("/live/animation/rocket.svga?v=1"), QStringLiteral("0.6")},
    };
    return gifts;
}

std::optional<LiveGift> LiveGifts::byId(qint64 id) {
    for (const LiveGift& gift : catalogue())
        if (gift.id == id)
            return gift;
    return std::nullopt;
}

QByteArray LiveGifts::animationFile(const QByteArray& png, int frames, int fps) {
    constexpr float kBox = 300;
    constexpr float kSide = 120;
    GiftWire movie;
    movie.bytesField(1, QByteArrayLiteral("2.0.0"));
    GiftWire params;
    params.floatField(1, kBox);
    params.floatField(2, kBox);
    params.intField(3, fps);
    params.intField(4, frames);
    movie.messageField(2, params);
    GiftWire image; // a map entry: key 1, value 2
    image.bytesField(1, QByteArrayLiteral("gift"));
    image.bytesField(2, png);
    movie.messageField(3, image);
    GiftWire sprite;
    sprite.bytesField(1, QByteArrayLiteral("gift"));
    for (int i = 0; i < frames; ++i) {
        const float t = frames > 1 ? float(i) / float(frames - 1) : 1.0f;
        GiftWire frame;
        frame.floatField(1, t < 0.7f ? 1.0f : 1.0f - (t - 0.7f) / 0.3f);
        GiftWire layout;
        layout.floatField(3, kSide);
        layout.floatField(4, kSide);
        frame.messageField(2, layout);
        const float scale = 0.5f + 0.5f * t;
        GiftWire transform;
        transform.floatField(1, scale);
        transform.floatField(4, scale);
        transform.floatField(5, (kBox - kSide * scale) / 2);
        transform.floatField(6, (kBox - kSide * scale) * (1.0f - t));
        frame.messageField(3, transform);
        sprite.messageField(2, frame);
    }
    movie.messageField(4, sprite);
    return giftZlibStored(movie.bytes());
}

} // namespace sandbox
