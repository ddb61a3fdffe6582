// Gift animation files: the back end's files parse into frames, anything broken or too
// big parses into nothing, and the file cache keys by the whole address, stays bounded
// and downloads only what it lacks.

#include "live/animation/SVGAManager.h"
#include "live/animation/SVGAVideoEntity.h"
#include "tests/live/LiveTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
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

} // namespace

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
