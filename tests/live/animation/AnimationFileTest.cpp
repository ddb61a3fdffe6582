// Gift animation files: the back end's files parse into frames, anything broken or too
// big parses into nothing, and the file cache keys by the whole address, stays bounded
// and downloads only what it lacks.

#include "live/core/animation/SVGAManager.h"
#include "live/core/animation/SVGAVideoEntity.h"
#include "live/core/animation/SVGAZipArchive.h"
#include "tests/live/LiveTestSupport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QtEndian>
#include <zlib.h>

using livetest::LiveSuite;
using testing_support::spinUntil;

namespace {

class AnimationFiles : public LiveSuite {
protected:
    static QString address(const char* path) { return sandbox().httpUrl(QString::fromLatin1(path)).toString(); }
    static bool cache(const QString& url) {
        std::optional<bool> done;
        SVGAManager::cacheSVGA(url, [&done](bool ok) { done = ok; });
        EXPECT_TRUE(spinUntil([&] { return done.has_value(); }, 10000)) << url.toStdString();
        return done.value_or(false);
    }
    static QByteArray fileOf(const QString& url) {
        QFile file(SVGAManager::getCache(url));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QByteArray deflated(const QByteArray& raw) {
        uLongf size = compressBound(uLong(raw.size()));
        QByteArray out(qsizetype(size), Qt::Uninitialized);
        compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.constData()), uLong(raw.size()));
        out.resize(qsizetype(size));
        return out;
    }
};

// A zip archive as the older animation files are made: entries stored or deflated.
struct ZipEntrySpec {
    QString name;
    QByteArray data;
    bool deflate = true;
    qint64 claimedSize = -1; // the size the directory states; -1: the true one
    quint16 flags = 0;
    bool crcOfClaimed = false; // the CRC of the first claimedSize bytes instead of all
};

void zipLe(QByteArray& out, quint64 value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

QByteArray rawDeflated(const QByteArray& data) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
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

QByteArray zipOf(const QList<ZipEntrySpec>& entries) {
    QByteArray out, directory;
    for (const ZipEntrySpec& entry : entries) {
        const QByteArray name = entry.name.toUtf8();
        const QByteArray body = entry.deflate ? rawDeflated(entry.data) : entry.data;
        const QByteArray summed = entry.crcOfClaimed ? entry.data.left(entry.claimedSize) : entry.data;
        const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(summed.constData()), uInt(summed.size())));
        const quint32 size = entry.claimedSize >= 0 ? quint32(entry.claimedSize) : quint32(entry.data.size());
        const quint32 offset = quint32(out.size());
        for (QByteArray* to : {&out, &directory}) {
            const bool central = to == &directory;
            zipLe(*to, central ? 0x02014b50 : 0x04034b50, 4);
            if (central)
                zipLe(*to, 20, 2);
            for (const quint32 field : {20u, quint32(entry.flags), entry.deflate ? 8u : 0u, 0u, 0u})
                zipLe(*to, field, 2);
            zipLe(*to, crc, 4);
            zipLe(*to, quint32(body.size()), 4);
            zipLe(*to, size, 4);
            zipLe(*to, quint32(name.size()), 2);
            zipLe(*to, 0, 2);
            if (central) {
                zipLe(*to, 0, 6);
                zipLe(*to, 0, 4);
                zipLe(*to, offset, 4);
            }
            to->append(name);
            if (!central)
                to->append(body);
        }
    }
    const quint32 directoryOffset = quint32(out.size());
    out.append(directory);
    zipLe(out, 0x06054b50, 4);
    zipLe(out, 0, 4);
    zipLe(out, quint32(entries.size()), 2);
    zipLe(out, quint32(entries.size()), 2);
    zipLe(out, quint32(directory.size()), 4);
    zipLe(out, directoryOffset, 4);
    zipLe(out, 0, 2);
    return out;
}

QByteArray inflatedStream(const QByteArray& zlibStream) {
    QByteArray out(4 * 1024 * 1024, Qt::Uninitialized);
    uLongf size = uLongf(out.size());
    if (uncompress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(zlibStream.constData()),
                   uLong(zlibStream.size())) != Z_OK)
        return {};
    out.resize(qsizetype(size));
    return out;
}

QByteArray pngOf(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

QByteArray specText(const QString& picture, int frames = 2, double alpha = 1.0) {
    QString frameList;
    for (int i = 0; i < frames; ++i)
        frameList += QStringLiteral("%1{\"alpha\":%2,\"layout\":{\"x\":0,\"y\":0,\"width\":40,\"height\":40},"
                                    "\"transform\":{\"a\":1,\"b\":0,\"c\":0,\"d\":1,\"tx\":%3,\"ty\":0}}")
                         .arg(i ? QStringLiteral(",") : QString())
                         .arg(alpha)
                         .arg(i * 10);
    return QStringLiteral("{\"ver\":\"1.1.0\",\"movie\":{\"viewBox\":{\"width\":100,\"height\":80},\"fps\":20,"
                          "\"frames\":%1},\"images\":{\"pic\":\"%2\"},\"sprites\":[{\"imageKey\":\"pic\",\"frames\":[%3]}]}")
        .arg(frames)
        .arg(picture, frameList)
        .toUtf8();
}

// The movie message in the wire format, written field by field.
QByteArray wireVarint(quint64 value) {
    QByteArray out;
    do {
        const quint8 low = quint8(value & 0x7F);
        value >>= 7;
        out.append(char(value ? low | 0x80 : low));
    } while (value);
    return out;
}
QByteArray wireBytes(int field, const QByteArray& bytes) {
    return wireVarint(quint64(field) << 3 | 2) + wireVarint(quint64(bytes.size())) + bytes;
}
QByteArray wireVarintField(int field, quint64 value) { return wireVarint(quint64(field) << 3) + wireVarint(value); }
QByteArray wireFloat(int field, float value) {
    QByteArray out = wireVarint(quint64(field) << 3 | 5);
    out.append(reinterpret_cast<const char*>(&value), 4); // little-endian machines only, like the file
    return out;
}
// A movie of 100 x 100 at 20 frames a second, two frames, with the given picture entries.
QByteArray movieWith(const QList<QByteArray>& pictureEntries) {
    QByteArray movie = wireBytes(1, "2.0")
                     + wireBytes(2, wireFloat(1, 100) + wireFloat(2, 100) + wireVarintField(3, 20) + wireVarintField(4, 2));
    for (const QByteArray& entry : pictureEntries)
        movie += wireBytes(3, entry);
    return movie;
}

} // namespace

TEST_F(AnimationFiles, TheOlderArchiveFormParsesLikeTheNewerAndReadsOnlyFromMemory) {
    // The back end serves the rocket in the older form: a zip of "movie.spec" and "gift.png".
    const QString rocket = address("/live/animation/rocket.svga?v=1");
    ASSERT_TRUE(cache(rocket));
    const QByteArray archive = fileOf(rocket);
    ASSERT_TRUE(SVGAZipArchive::looksLikeZip(archive));
    const std::optional<SVGAVideoEntity> fromSpec = SVGAVideoEntity::parse(archive);
    ASSERT_TRUE(fromSpec);
    // The star is the same motion in the newer form: both read alike, frame by frame.
    ASSERT_TRUE(cache(address("/live/animation/star.svga")));
    const QByteArray star = fileOf(address("/live/animation/star.svga"));
    const std::optional<SVGAVideoEntity> fromMessage = SVGAVideoEntity::parse(star);
    ASSERT_TRUE(fromMessage);
    EXPECT_EQ(fromSpec->fps, fromMessage->fps);
    EXPECT_EQ(fromSpec->frames, fromMessage->frames);
    EXPECT_EQ(fromSpec->videoSize, fromMessage->videoSize);
    ASSERT_EQ(fromSpec->sprites.size(), 1);
    ASSERT_EQ(fromSpec->sprites[0].frames.size(), fromMessage->sprites[0].frames.size());
    for (qsizetype i = 0; i < fromSpec->sprites[0].frames.size(); ++i) {
        const SVGAFrameEntity& a = fromSpec->sprites[0].frames[i];
        const SVGAFrameEntity& b = fromMessage->sprites[0].frames[i];
        EXPECT_NEAR(a.alpha, b.alpha, 1e-5) << i;
        EXPECT_NEAR(a.transform.dy(), b.transform.dy(), 1e-3) << i;
        EXPECT_NEAR(a.transform.m11(), b.transform.m11(), 1e-5) << i;
        EXPECT_EQ(a.layout, b.layout) << i;
    }
    EXPECT_FALSE(fromSpec->images.value(fromSpec->sprites[0].imageKey).isNull());

    // The newer message inside an archive ("movie.binary") reads as well.
    const QByteArray message = inflatedStream(star);
    ASSERT_FALSE(message.isEmpty());
    const std::optional<SVGAVideoEntity> fromBinary =
        SVGAVideoEntity::parse(zipOf({{QStringLiteral("movie.binary"), message}}));
    ASSERT_TRUE(fromBinary);
    EXPECT_EQ(fromBinary->frames, fromMessage->frames);

    // A picture named like a path is only a name in the archive: it is read from memory,
    // and nothing appears where the name points.
    QImage red(8, 8, QImage::Format_ARGB32);
    red.fill(Qt::red);
    const QString escape = QStringLiteral("../../svga-escape-%1").arg(QCoreApplication::applicationPid());
    const std::optional<SVGAVideoEntity> named = SVGAVideoEntity::parse(
        zipOf({{escape + QStringLiteral(".png"), pngOf(red), false}, {QStringLiteral("movie.spec"), specText(escape)}}));
    ASSERT_TRUE(named);
    EXPECT_EQ(named->images.value(QStringLiteral("pic")).pixelColor(2, 2), QColor(Qt::red));
    EXPECT_EQ(named->sprites[0].frames[1].transform.dx(), 10);
    for (const QString& base : {QDir::currentPath(), SVGAManager::cacheDir(), QDir::tempPath()})
        EXPECT_FALSE(QFileInfo::exists(QDir(base).filePath(escape + QStringLiteral(".png"))));
}

TEST_F(AnimationFiles, BrokenOrOversizedArchivesParseIntoNothing) {
    QImage blue(8, 8, QImage::Format_ARGB32);
    blue.fill(Qt::blue);
    const QByteArray png = pngOf(blue);
    const QByteArray good = zipOf({{QStringLiteral("pic.png"), png, false}, {QStringLiteral("movie.spec"), specText(QStringLiteral("pic"))}});
    ASSERT_TRUE(SVGAVideoEntity::parse(good));

    QByteArray badCrc = good;
    badCrc[40] = char(badCrc[40] ^ 0x11); // inside the stored picture
    QByteArray badDirectory = good;
    qToLittleEndian<quint32>(0x7FFFFFF0, badDirectory.data() + badDirectory.size() - 6); // directory offset
    // Bytes between the directory and its end record, the directory's offset still true.
    QByteArray gap = good;
    gap.insert(gap.size() - 22, QByteArray(8, '\0'));
    const ZipEntrySpec spec{QStringLiteral("movie.spec"), specText(QStringLiteral("pic"))};
    ZipEntrySpec encrypted{QStringLiteral("pic.png"), png, false};
    encrypted.flags = 0x0001;
    // A description longer than it says, with the CRC of the part it says it has: that part
    // alone is a whole description.
    const QByteArray description = specText(QStringLiteral("pic"));
    ZipEntrySpec overlong{QStringLiteral("movie.spec"), description + QByteArray(64, ' '), true, description.size()};
    overlong.crcOfClaimed = true;
    ZipEntrySpec extended{QStringLiteral("pic.png"), png, false, 0xFFFFFFFF};
    const qsizetype bomb = SVGAVideoEntity::kLimits.maxInflatedBytes + 1024;
    QList<std::pair<const char*, QByteArray>> broken{
        {"cut short", good.left(good.size() - 30)},
        {"only the signature", good.left(4)},
        {"a changed picture", badCrc},
        {"a directory past the end", badDirectory},
        {"no description", zipOf({{QStringLiteral("pic.png"), png}})},
        {"a missing picture", zipOf({{QStringLiteral("movie.spec"), specText(QStringLiteral("nothere"))}})},
        {"a description that is no JSON", zipOf({{QStringLiteral("pic.png"), png}, {QStringLiteral("movie.spec"), "{nope"}})},
        {"no frames", zipOf({{QStringLiteral("pic.png"), png}, {QStringLiteral("movie.spec"), specText(QStringLiteral("pic"), 0)}})},
        {"a number out of range",
         zipOf({{QStringLiteral("pic.png"), png}, {QStringLiteral("movie.spec"), specText(QStringLiteral("pic"), 2, 1e9)}})},
        {"an entry larger than it says",
         zipOf({{QStringLiteral("pic.png"), png}, {QStringLiteral("movie.spec"), specText(QStringLiteral("pic")), true, 10}})},
        {"an entry that inflates past the limit",
         zipOf({{QStringLiteral("pic.png"), QByteArray(bomb, '\0')}, {QStringLiteral("movie.spec"), specText(QStringLiteral("pic"))}})},
        {"a broken message inside", zipOf({{QStringLiteral("movie.binary"), QByteArray("\x12\xff\xff\x01", 4)}})},
        {"bytes between the directory and its end", gap},
        {"an encrypted picture", zipOf({encrypted, spec})},
        {"a description longer than it says, summed as it says", zipOf({{QStringLiteral("pic.png"), png, false}, overlong})},
        {"a size of the 64-bit extension", zipOf({extended, spec})},
    };
    QList<ZipEntrySpec> many;
    for (int i = 0; i < 600; ++i)
        many.append({QStringLiteral("e%1.png").arg(i), QByteArray("x"), false});
    broken.append({"too many entries", zipOf(many)});
    for (const auto& [what, bytes] : broken)
        EXPECT_FALSE(SVGAVideoEntity::parse(bytes)) << what;
}

TEST_F(AnimationFiles, TheBackEndsFileIsCachedUnderItsWholeAddressAndParses) {
    const QString rocket = address("/live/animation/rocket.svga?v=1");
    EXPECT_TRUE(SVGAManager::getCache(rocket).isEmpty());
    ASSERT_TRUE(cache(rocket));
    const QString path = SVGAManager::getCache(rocket);
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(path.startsWith(SVGAManager::cacheDir()));
    EXPECT_FALSE(QFileInfo(path).fileName().contains(QStringLiteral("rocket"))) << "no part of the address names the file";
    // Another address of the same file name is another entry.
    const QString other = address("/live/animation/rocket.svga?v=2");
    EXPECT_TRUE(SVGAManager::getCache(other).isEmpty());
    // A cached file is not fetched again.
    sandbox().control("DELETE", "api/requests");
    ASSERT_TRUE(cache(rocket));
    EXPECT_TRUE(requestsTo(QStringLiteral("/live/animation/rocket.svga")).isEmpty());

    const std::optional<SVGAVideoEntity> movie = SVGAVideoEntity::parse(fileOf(rocket));
    ASSERT_TRUE(movie);
    EXPECT_EQ(movie->fps, 30);
    EXPECT_EQ(movie->frames, 30);
    EXPECT_EQ(movie->videoSize, QSizeF(300, 300));
    ASSERT_EQ(movie->sprites.size(), 1);
    const SVGASpriteEntity& sprite = movie->sprites.first();
    ASSERT_EQ(sprite.frames.size(), 30);
    ASSERT_TRUE(movie->images.contains(sprite.imageKey));
    EXPECT_FALSE(movie->images.value(sprite.imageKey).isNull());
    // The picture rises, grows and fades out.
    EXPECT_DOUBLE_EQ(sprite.frames.first().alpha, 1.0);
    EXPECT_DOUBLE_EQ(sprite.frames.last().alpha, 0.0);
    EXPECT_GT(sprite.frames.first().transform.dy(), sprite.frames.last().transform.dy());
    EXPECT_LT(sprite.frames.first().transform.m11(), sprite.frames.last().transform.m11());
    EXPECT_EQ(sprite.frames.first().layout.size(), QSizeF(120, 120));
}

TEST_F(AnimationFiles, BrokenOrOversizedFilesParseIntoNothing) {
    const QString star = address("/live/animation/star.svga");
    ASSERT_TRUE(cache(star));
    const QByteArray good = fileOf(star);
    ASSERT_TRUE(SVGAVideoEntity::parse(good));
    QList<QByteArray> broken{QByteArray(), QByteArray("not an animation"), good.left(good.size() / 2), good.left(10),
                             deflated(QByteArray("\x0a\xff\xff\xff\xff\x0f", 6)),              // a length past the end
                             deflated(QByteArray("\x12\x02\x18\x00", 4)),                      // params without a size
                             deflated(QByteArray("\x12\x0a\x0d\x00\x00\x48\x43\x15\x00\x00\x48\x43", 12)), // no fps, no frames
                             deflated(QByteArray(12, '\xff'))};
    QByteArray flipped = good;
    for (qsizetype i = 40; i < flipped.size(); i += 97)
        flipped[i] = char(flipped[i] ^ 0x5A);
    broken.append(flipped);
    // A small file that inflates beyond the limit.
    broken.append(deflated(QByteArray(SVGAVideoEntity::kLimits.maxInflatedBytes + 1024, '\0')));
    for (int i = 0; i < 50; ++i) {
        QByteArray noise(256, Qt::Uninitialized);
        for (char& c : noise)
            c = char(QRandomGenerator::global()->bounded(256));
        noise[0] = char(0x78);
        noise[1] = char(0x9C);
        broken.append(noise);
    }
    for (const QByteArray& bytes : broken)
        EXPECT_FALSE(SVGAVideoEntity::parse(bytes)) << bytes.size();
}

TEST_F(AnimationFiles, PicturesAreBoundedInNumberAndInTheMemoryTheyTakeTogether) {
    QImage small(4, 4, QImage::Format_ARGB32);
    small.fill(Qt::green);
    const QByteArray smallPng = pngOf(small);
    const auto entry = [](const QString& key, const QByteArray& png) { return wireBytes(1, key.toUtf8()) + wireBytes(2, png); };
    ASSERT_TRUE(SVGAVideoEntity::parse(deflated(movieWith({entry(QStringLiteral("a"), smallPng)}))));

    // A key without its picture is broken, not an empty picture.
    EXPECT_FALSE(SVGAVideoEntity::parse(deflated(movieWith({wireBytes(1, "a")}))));

    // One picture more than the limit, each small.
    QList<QByteArray> many;
    for (int i = 0; i <= SVGAVideoEntity::kLimits.maxImages; ++i)
        many.append(entry(QStringLiteral("p%1").arg(i), smallPng));
    EXPECT_FALSE(SVGAVideoEntity::parse(deflated(movieWith(many))));
    many.removeLast();
    const std::optional<SVGAVideoEntity> atLimit = SVGAVideoEntity::parse(deflated(movieWith(many)));
    ASSERT_TRUE(atLimit);
    EXPECT_EQ(atLimit->images.size(), SVGAVideoEntity::kLimits.maxImages);

    // Large pictures each within the side limit, that together decode past the memory
    // bound: a file of a few hundred kilobytes that would take gigabytes.
    const int side = SVGAVideoEntity::kLimits.maxImageSide;
    QImage large(side, side, QImage::Format_ARGB32);
    large.fill(Qt::white);
    const QByteArray largePng = pngOf(large);
    const qsizetype fit = SVGAVideoEntity::kLimits.maxDecodedBytes / (qsizetype(side) * side * 4);
    QList<QByteArray> large1;
    for (qsizetype i = 0; i < fit; ++i)
        large1.append(entry(QStringLiteral("l%1").arg(i), largePng));
    EXPECT_TRUE(SVGAVideoEntity::parse(deflated(movieWith(large1))));
    large1.append(entry(QStringLiteral("one-more"), largePng));
    EXPECT_FALSE(SVGAVideoEntity::parse(deflated(movieWith(large1))));
    // The same key again still takes memory while it decodes.
    EXPECT_FALSE(SVGAVideoEntity::parse(deflated(movieWith(QList<QByteArray>(fit + 1, entry(QStringLiteral("same"), largePng))))));

    // A picture whose header claims more than the side limit is refused before it is decoded.
    QImage wide(side + 1, 1, QImage::Format_ARGB32);
    wide.fill(Qt::white);
    EXPECT_FALSE(SVGAVideoEntity::parse(deflated(movieWith({entry(QStringLiteral("w"), pngOf(wide))}))));
}

TEST_F(AnimationFiles, TheCacheStaysBoundedAndRefusesWhatItCannotFetch) {
    // Three stale files of 20 MB each (sparse), the oldest first.
    const QDir dir(SVGAManager::cacheDir());
    QStringList stale;
    for (int i = 0; i < 3; ++i) {
        const QString path = dir.filePath(QStringLiteral("stale%1.svga").arg(i));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(20LL * 1024 * 1024));
        file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600 + i * 60), QFileDevice::FileModificationTime);
        stale.append(path);
    }
    ASSERT_TRUE(cache(address("/live/animation/star.svga")));
    EXPECT_LE(SVGAManager::cacheBytes(), SVGAManager::kMaxBytes);
    EXPECT_FALSE(QFileInfo::exists(stale[0])) << "the file used longest ago goes first";
    EXPECT_TRUE(QFileInfo::exists(stale[2]));
    EXPECT_FALSE(SVGAManager::getCache(address("/live/animation/star.svga")).isEmpty());

    // No address, no web address, nothing there: false, and nothing cached.
    for (const QString& url : {QString(), QStringLiteral("not a url"), QStringLiteral("file:///etc/passwd"),
                               address("/live/animation/none.svga")}) {
        EXPECT_FALSE(cache(url)) << url.toStdString();
        EXPECT_TRUE(SVGAManager::getCache(url).isEmpty()) << url.toStdString();
    }
}

namespace {

QByteArray wireField(int field, const QByteArray& bytes) {
    return wireVarint(quint64(field) << 3 | 2) + wireVarint(quint64(bytes.size())) + bytes;
}

// A movie message (zlib stream) of one frame holding the pictures given, each under a key
// of its own.
QByteArray movieWithPictures(const QList<QByteArray>& pictures) {
    const QByteArray params = wireFloat(1, 100) + wireFloat(2, 80) + wireVarint(3 << 3) + wireVarint(20)
                              + wireVarint(4 << 3) + wireVarint(1);
    QByteArray message = wireField(2, params);
    for (qsizetype i = 0; i < pictures.size(); ++i)
        message += wireField(3, wireField(1, "pic" + QByteArray::number(i)) + wireField(2, pictures.at(i)));
    return message;
}

} // namespace

TEST_F(AnimationFiles, ManyPicturesAreRefusedBeforeTheirMemoryPassesTheBound) {
    const SVGALimits limits = SVGAVideoEntity::kLimits;
    QImage side(limits.maxImageSide, limits.maxImageSide, QImage::Format_RGB32);
    side.fill(Qt::red);
    const QByteArray large = pngOf(side); // a few kilobytes, 16 MiB decoded
    const qint64 largeBytes = qint64(side.width()) * side.height() * 4;
    const int fitting = int(limits.maxDecodedBytes / largeBytes);
    ASSERT_GE(fitting, 1);
    QImage dot(2, 2, QImage::Format_RGB32);
    dot.fill(Qt::blue);
    const QByteArray tiny = pngOf(dot);

    struct Case {
        QList<QByteArray> pictures;
        bool parses;
        const char* what;
    };
    const Case cases[] = {
        {QList<QByteArray>(fitting, large), true, "as many large pictures as the memory bound holds"},
        {QList<QByteArray>(fitting + 1, large), false, "one large picture more"},
        {QList<QByteArray>(limits.maxImages, tiny), true, "as many small pictures as allowed"},
        {QList<QByteArray>(limits.maxImages + 1, tiny), false, "one small picture more"},
        {QList<QByteArray>(limits.maxImages, large), false, "a small file of hundreds of large pictures"},
    };
    for (const Case& c : cases) {
        const QByteArray file = deflated(movieWithPictures(c.pictures));
        ASSERT_LE(file.size(), limits.maxFileBytes) << c.what;
        const std::optional<SVGAVideoEntity> movie = SVGAVideoEntity::parse(file);
        EXPECT_EQ(movie.has_value(), c.parses) << c.what;
        if (movie) {
            qint64 decoded = 0;
            for (const QImage& image : movie->images)
                decoded += image.sizeInBytes();
            EXPECT_LE(decoded, limits.maxDecodedBytes) << c.what;
            EXPECT_EQ(movie->images.size(), c.pictures.size()) << c.what;
        }
    }
    // The same bound holds for the older form's pictures, named by its description.
    QList<ZipEntrySpec> entries{{QStringLiteral("movie.spec"), QByteArray()}};
    QString images;
    for (int i = 0; i <= fitting; ++i) {
        images += QStringLiteral("%1\"k%2\":\"p%2\"").arg(i ? QStringLiteral(",") : QString()).arg(i);
        entries.append({QStringLiteral("p%1.png").arg(i), large, false});
    }
    entries.first().data = QStringLiteral("{\"ver\":\"1.1.0\",\"movie\":{\"viewBox\":{\"width\":100,\"height\":80},\"fps\":20,"
                                          "\"frames\":1},\"images\":{%1},\"sprites\":[]}")
                               .arg(images)
                               .toUtf8();
    EXPECT_FALSE(SVGAVideoEntity::parse(zipOf(entries))) << "one large picture past the bound";
    entries.removeLast();
    entries.first().data.replace(QStringLiteral(",\"k%1\":\"p%1\"").arg(fitting).toUtf8(), QByteArray());
    EXPECT_TRUE(SVGAVideoEntity::parse(zipOf(entries))) << "within the bound";
}
