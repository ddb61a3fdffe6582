/*
 * Builds the gift list of the live rooms and turns one PNG into a gift animation in either of two
 * forms. Both forms take their frames from giftMotion, so the picture moves alike in each.
 * animationFile nests GiftWire messages from the innermost outwards and wraps the bytes with
 * giftZlibStored; animationArchive describes the same frames as JSON and passes them with the
 * picture to zipArchive, which packs with giftRawDeflate. The results are built in memory from the
 * arguments; the one thing kept between calls is the constant catalogue.
 */
#include "sandbox/desks/live/LiveGifts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtEndian>
#include <zlib.h>
#include <algorithm>
#include <cstring>
#include <cmath>

namespace sandbox {
namespace {

// The protocol-buffer wire format, as far as the movie message needs it.
class GiftWire {
public:
    // Writes seven bits a byte, lowest first, with the top bit set on each byte but the last. 300
    // becomes 0xAC 0x02; zero still takes one byte.
    void varint(quint64 value) {
        while (value >= 0x80) {
            m_bytes.append(char((value & 0x7F) | 0x80));
            value >>= 7;
        }
        m_bytes.append(char(value));
    }
    // The wire type sits in the low three bits: field 3 with type 0 gives 24, field 1 with type 2
    // gives 10.
    void tag(int field, int wireType) { varint(quint64(field) << 3 | quint64(wireType)); }
    void floatField(int field, float value) {
        tag(field, 5);
        quint32 bits = 0;
        // Copying the bits avoids reading a float through an integer pointer, which the language
        // leaves undefined. The format wants them little-endian on every host.
        std::memcpy(&bits, &value, sizeof bits);
        char raw[4];
        qToLittleEndian(bits, raw);
        m_bytes.append(raw, 4);
    }
    void intField(int field, qint64 value) {
        tag(field, 0);
        // A negative value turns into a large unsigned one and takes ten bytes, as the format has
        // it for plain integers.
        varint(quint64(value));
    }
    void bytesField(int field, const QByteArray& bytes) {
        tag(field, 2);
        varint(quint64(bytes.size()));
        m_bytes.append(bytes);
    }
    // The length goes before the content, so a nested message must be complete when it is added;
    // later writes to it do not reach the parent.
    void messageField(int field, const GiftWire& message) { bytesField(field, message.m_bytes); }
    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

struct GiftFrameMotion {
    double alpha, scale, tx, ty;
};

// The picture rises from the bottom, grows and fades out over the last 30 %.
GiftFrameMotion giftMotion(int index, int frames, double box, double side) {
    // Runs from 0 at the first frame to 1 at the last; a single frame counts as the last, which
    // avoids dividing by zero.
    const double t = frames > 1 ? double(index) / double(frames - 1) : 1.0;
    const double scale = 0.5 + 0.5 * t;
    // Opacity stays 1 until t is 0.7 and then falls evenly, to 0.5 at 0.85. With box 300 and side
    // 120 the first frame is 60 wide at (120, 240), touching the bottom edge, and the last is 120
    // wide at (90, 0), touching the top. Centring uses the scaled side, so the picture stays in
    // the middle while it grows.
    return {t < 0.7 ? 1.0 : 1.0 - (t - 0.7) / 0.3, scale, (box - side * scale) / 2, (box - side * scale) * (1.0 - t)};
}

void giftLe16(QByteArray& out, quint16 value) {
    char raw[2];
    qToLittleEndian(value, raw);
    out.append(raw, 2);
}

void giftLe32(QByteArray& out, quint32 value) {
    char raw[4];
    qToLittleEndian(value, raw);
    out.append(raw, 4);
}

QByteArray giftRawDeflate(const QByteArray& data) {
    z_stream stream{};
    // Negative window bits give bare deflate data without the zlib header and checksum, which is
    // what a zip entry holds.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // The bound depends on the settings above, so it is asked for after the init. A buffer of that
    // size lets the single Z_FINISH call below write the whole stream.
    QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// A zlib stream of stored (uncompressed) blocks: any inflater reads it.
QByteArray giftZlibStored(const QByteArray& data) {
    QByteArray out;
    // The two header bytes read as one big-endian number must divide by 31: 0x7801 is 30721, or 31
    // times 991.
    out.append(char(0x78));
    out.append(char(0x01));
    constexpr int kBlock = 65535;
    qsizetype offset = 0;
    // The body runs once even for empty data, since the stream needs a block marked as last. 70000
    // bytes make two blocks, of 65535 and 4465.
    do {
        const int length = int(std::min<qsizetype>(kBlock, data.size() - offset));
        const bool last = offset + length >= data.size();
        out.append(char(last ? 1 : 0));
        char sizes[4];
        qToLittleEndian(quint16(length), sizes);
        // A stored block repeats its length with all bits inverted, so that a reader can check it.
        qToLittleEndian(quint16(~quint16(length)), sizes + 2);
        out.append(sizes, 4);
        out.append(data.constData() + offset, length);
        offset += length;
    } while (offset < data.size());
    // Adler-32 of the uncompressed data: a sums the bytes from 1, b sums the values of a. It is
    // written big-endian, unlike the block lengths.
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

// The base goes straight before the stored paths, which begin with a slash. Without an animation
// path, "animation" is false and "fileUrl" is empty.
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
    // Values are matched to the fields of LiveGift by position, so reordering the fields means
    // reordering these rows. Id 4 is also what servesArchive tests.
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

// The numbers given to the field calls are the movie format's field numbers; changing one changes
// what a player reads.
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
    // Must equal the key of the image entry above, as the sprite finds its picture by it.
    sprite.bytesField(1, QByteArrayLiteral("gift"));
    for (int i = 0; i < frames; ++i) {
        const GiftFrameMotion motion = giftMotion(i, frames, kBox, kSide);
        GiftWire frame;
        frame.floatField(1, float(motion.alpha));
        GiftWire layout;
        // Only width and height are written; an absent x or y reads as zero in this format. The
        // same goes for the two skew fields of the transform below.
        layout.floatField(3, kSide);
        layout.floatField(4, kSide);
        frame.messageField(2, layout);
        GiftWire transform;
        transform.floatField(1, float(motion.scale));
        transform.floatField(4, float(motion.scale));
        transform.floatField(5, float(motion.tx));
        transform.floatField(6, float(motion.ty));
        frame.messageField(3, transform);
        sprite.messageField(2, frame);
    }
    movie.messageField(4, sprite);
    return giftZlibStored(movie.bytes());
}

QByteArray LiveGifts::animationArchive(const QByteArray& png, int frames, int fps) {
    constexpr double kBox = 300;
    constexpr double kSide = 120;
    QJsonArray frameList;
    for (int i = 0; i < frames; ++i) {
        const GiftFrameMotion motion = giftMotion(i, frames, kBox, kSide);
        frameList.append(QJsonObject{
            {QStringLiteral("alpha"), motion.alpha},
            {QStringLiteral("layout"), QJsonObject{{QStringLiteral("x"), 0}, {QStringLiteral("y"), 0},
                                                   {QStringLiteral("width"), kSide}, {QStringLiteral("height"), kSide}}},
            {QStringLiteral("transform"),
             QJsonObject{{QStringLiteral("a"), motion.scale}, {QStringLiteral("b"), 0}, {QStringLiteral("c"), 0},
                         {QStringLiteral("d"), motion.scale}, {QStringLiteral("tx"), motion.tx}, {QStringLiteral("ty"), motion.ty}}}});
    }
    const QJsonObject spec{
        {QStringLiteral("ver"), QStringLiteral("1.1.0")},
        {QStringLiteral("movie"), QJsonObject{{QStringLiteral("viewBox"), QJsonObject{{QStringLiteral("width"), kBox},
                                                                                       {QStringLiteral("height"), kBox}}},
                                              {QStringLiteral("fps"), fps},
                                              {QStringLiteral("frames"), frames}}},
        {QStringLiteral("images"), QJsonObject{{QStringLiteral("gift"), QStringLiteral("gift")}}},
        {QStringLiteral("sprites"), QJsonArray{QJsonObject{{QStringLiteral("imageKey"), QStringLiteral("gift")},
                                                           {QStringLiteral("frames"), frameList}}}}};
    // The picture must come first, because zipArchive leaves just the first entry uncompressed.
    // The image name in the JSON is the file name without ".png".
    return zipArchive({{QStringLiteral("gift.png"), png},
                       {QStringLiteral("movie.spec"), QJsonDocument(spec).toJson(QJsonDocument::Compact)}});
}

QByteArray LiveGifts::zipArchive(const QList<std::pair<QString, QByteArray>>& entries) {
    QByteArray out;
    QByteArray directory;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QByteArray name = entries[i].first.toUtf8();
        const QByteArray& data = entries[i].second;
        const bool stored = i == 0;
        const QByteArray body = stored ? data : giftRawDeflate(data);
        // The checksum covers the data before compression, for stored and deflated entries alike.
        const quint32 crc = quint32(crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size())));
        // Taken before the local header is appended, since the directory must point at the start
        // of that header.
        const quint32 offset = quint32(out.size());
        // Local and central headers share most fields in the same order, so one lambda writes
        // both; the central one adds a second version field, the comment, disk and attribute
        // fields, and the offset.
        const auto header = [&](QByteArray& to, bool central) {
            giftLe32(to, central ? 0x02014b50 : 0x04034b50);
            if (central)
                giftLe16(to, 20);
            giftLe16(to, 20);
            giftLe16(to, 0);
            giftLe16(to, stored ? 0 : 8);
            giftLe16(to, 0);
            // The zip date for 1 January 1980: month 1 times 32 plus day 1. A fixed date keeps the
            // clock out of the output.
            giftLe16(to, 0x21);
            giftLe32(to, crc);
            giftLe32(to, quint32(body.size()));
            giftLe32(to, quint32(data.size()));
            giftLe16(to, quint16(name.size()));
            giftLe16(to, 0);
            if (central) {
                giftLe16(to, 0);
                giftLe16(to, 0);
                giftLe16(to, 0);
                giftLe32(to, 0);
                giftLe32(to, offset);
            }
            to.append(name);
        };
        header(out, false);
        out.append(body);
        header(directory, true);
    }
    // The directory follows all entries, and the closing record gives its start and size, from
    // which a reader finds the files.
    const quint32 directoryOffset = quint32(out.size());
    out.append(directory);
    giftLe32(out, 0x06054b50);
    giftLe16(out, 0);
    giftLe16(out, 0);
    giftLe16(out, quint16(entries.size()));
    giftLe16(out, quint16(entries.size()));
    giftLe32(out, quint32(directory.size()));
    giftLe32(out, directoryOffset);
    giftLe16(out, 0);
    return out;
}

} // namespace sandbox
