/*
 * Checks how chat files are named, measured and kept inside their folders, how pictures are
 * loaded, cached and masked as bubbles, and how the camera permission and the default group avatar
 * behave. The media manager is a shared object with its caches in memory, so each test that uses
 * it empties them first. Masked pictures are also written to a folder that clearCaches leaves
 * alone, and several checks rely on this to tell an answer from memory from one read off the disk.
 * Callbacks may run at once or later, and only the failed web download has to be waited for.
 */
#include "chat/core/media/OVRINChatToolszqv.h"
#include "chat/core/media/OVRINFileToolzqv.h"
#include "chat/core/media/OVRINMediaManagerzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/UserDefaults.h"
#include "platform/media/MediaPermissions.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using testing_support::spinUntil;

TEST(ChatFiles, SizeTexts) {
    EXPECT_EQ(OVRINFileToolzqv::ovrin_fileSizeWithInteger(1048576), "1.0MB");
    EXPECT_EQ(OVRINFileToolzqv::ovrin_fileSizeWithInteger(512000), "500.0KB");
    // The switch to MB comes before a full 1024 KB: 1010 KB is 0.986 MB and reads as 1.0MB, while
    // 1000 KB is still written in KB.
    EXPECT_EQ(OVRINFileToolzqv::ovrin_fileSizeWithInteger(1010 * 1024), "1.0MB");
    EXPECT_EQ(OVRINFileToolzqv::ovrin_fileSizeWithInteger(1000 * 1024), "1000.0KB");
    const QString path = QDir(testing_support::testDataDir()).filePath("size.bin");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(2048, 'x'));
    // Closing flushes the 2048 bytes to disk, so the size read by path is complete.
    file.close();
    EXPECT_EQ(OVRINFileToolzqv::filesize(path), "2.0KB");
    // This variant returns a number in KB, 2048 / 1024 = 2.0, and gives 0 for a file that does not
    // exist.
    EXPECT_EQ(OVRINFileToolzqv::ovrin_fileSizeWithPath(path), 2.0);
    EXPECT_EQ(OVRINFileToolzqv::ovrin_fileSizeWithPath(path + ".missing"), 0.0);
}

TEST(ChatFiles, FoldersStayInsideTheCachesAndNamesCannotMoveFiles) {
    const QString root = OVRINFileToolzqv::cacheDirectory();
    EXPECT_TRUE(OVRINFileToolzqv::ovrin_createPathWithChildPath(QStringLiteral("../outside")).isNull());
    EXPECT_TRUE(OVRINFileToolzqv::ovrin_createPathWithChildPath(QStringLiteral("/tmp/outside")).isNull());
    // This path starts inside the caches and only leaves them after its second step up, so looking
    // at its beginning alone would miss it.
    EXPECT_TRUE(OVRINFileToolzqv::ovrin_createPathWithChildPath(QStringLiteral("Chat/../../x")).isNull());
    const QString made = OVRINFileToolzqv::ovrin_createPathWithChildPath(QStringLiteral("Chat/a/b"));
    EXPECT_TRUE(QDir(made).exists());
    EXPECT_TRUE(OVRINFileToolzqv::isInside(made, root));

    // All three parts try to climb out of the folder. The result must still lie under the main
    // path, and nothing of the given name may remain in it.
    const QString received = OVRINFileToolzqv::filePathWithName(QStringLiteral("../../k"), QStringLiteral("../../../etc/passwd"),
                                                                QStringLiteral("../sh"));
    EXPECT_TRUE(OVRINFileToolzqv::isInside(received, OVRINFileToolzqv::fileMainPath())) << received.toStdString();
    EXPECT_FALSE(received.contains("passwd"));

    // Only the part after the last slash or backslash is kept. Leading dots, the line break and
    // the question mark are dropped, and a name with nothing left becomes "file".
    const QList<QPair<QString, QString>> names{{"a/b/c.png", "c.png"},   {"..", "file"},        {"...x", "x"},
                                               {"a\\b.txt", "b.txt"},    {"x\n?.amr", "x.amr"}, {"", "file"}};
    for (const auto& name : names)
        EXPECT_EQ(OVRINFileToolzqv::safeFileName(name.first), name.second) << name.first.toStdString();
}

TEST(ChatFiles, NamesOfAddressesAreDigestsWithAKnownExtension) {
    // The host takes part in the digest, so equal file names on two servers don't overwrite each
    // other. The extension is put in lower case, and one that is not known, such as sh, is left
    // out together with its dot.
    const QString a = OVRINFileToolzqv::nameForAddress(QStringLiteral("http://h/up/one.PNG"));
    const QString b = OVRINFileToolzqv::nameForAddress(QStringLiteral("http://other/up/one.PNG"));
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.endsWith(".png"));
    EXPECT_FALSE(a.contains("one"));
    EXPECT_FALSE(OVRINFileToolzqv::nameForAddress(QStringLiteral("http://h/run.sh")).contains('.'));
}

TEST(ChatFiles, ClearingUserDefaultsTakesOnlyTheChatKeys) {
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    // The three keys that go begin with chat or group, and chatViewController shows that no
    // underscore is needed. The key unread_count stays although it also holds a count.
    for (const char* key : {"chat_unread", "group_current", "unread_count", "chatViewController", "kept"})
        defaults.set(QLatin1String(key), 1);
    OVRINFileToolzqv::ovrin_clearUserDefaults();
    EXPECT_FALSE(defaults.contains("chat_unread"));
    EXPECT_FALSE(defaults.contains("group_current"));
    EXPECT_FALSE(defaults.contains("chatViewController"));
    EXPECT_TRUE(defaults.contains("unread_count"));
    EXPECT_TRUE(defaults.contains("kept"));
}

TEST(ChatMedia, AFailedPictureStaysFailedUntilTheCachesAreEmptied) {
    OVRINMediaManagerzqv& media = OVRINMediaManagerzqv::sharedManager();
    media.clearCaches();
    // A null QImage has the cache key 0, as does the untouched image below. If the failure image
    // were null too, the comparison would pass without any answer having arrived.
    ASSERT_FALSE(media.failedImage().isNull());
    QImage got;
    media.ovrin_getImageWithMediaPath(QString(), [&](const QImage& image) { got = image; });
    // Copies of a QImage share their cache key, so equal keys mean this very image and not just
    // one with the same pixels.
    EXPECT_EQ(got.cacheKey(), media.failedImage().cacheKey());

    // Port 1 on the local machine is expected to refuse the connection, so the download fails
    // without needing a network.
    const QString address = QStringLiteral("http://127.0.0.1:1/uploads/pic.png");
    // An optional separates "no answer yet" from an answer that holds a null image.
    std::optional<QImage> first;
    media.ovrin_getImageWithMediaPath(address, [&](const QImage& image) { first = image; });
    ASSERT_TRUE(spinUntil([&] { return first.has_value(); }, 10000));
    EXPECT_EQ(first->cacheKey(), media.failedImage().cacheKey());
    // The failure is remembered under the same name a loaded picture would have, which is why the
    // second request is answered without another download.
    EXPECT_TRUE(media.photoCache().contains(OVRINMediaManagerzqv::mediaFileName(address)));
    std::optional<QImage> second;
    media.ovrin_getImageWithMediaPath(address, [&](const QImage& image) { second = image; });
    ASSERT_TRUE(second) << "answered at once from memory";
    media.clearCaches();
    EXPECT_FALSE(media.photoCache().contains(OVRINMediaManagerzqv::mediaFileName(address)));
}

// A media path that is a local file elsewhere is never read.
TEST(ChatMedia, OnlyTheOwnPictureFolderIsReadFromDisk) {
    OVRINMediaManagerzqv& media = OVRINMediaManagerzqv::sharedManager();
    media.clearCaches();
    // A valid picture is saved, so a refusal can only come from where the file lies and not from
    // its contents.
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::green);
    const QString elsewhere = QDir(testing_support::testDataDir()).filePath("secret.png");
    ASSERT_TRUE(picture.save(elsewhere));
    QImage got;
    media.ovrin_getImageWithMediaPath(elsewhere, [&](const QImage& image) { got = image; });
    EXPECT_EQ(got.cacheKey(), media.failedImage().cacheKey());

    // The path returned by saveImage is one that the loader accepts, so a sent picture can be
    // shown again from its own path.
    const QString sent = media.saveImage(picture);
    EXPECT_TRUE(OVRINFileToolzqv::isInside(sent, OVRINFileToolzqv::chatFolder("MyPic")));
    media.ovrin_getImageWithMediaPath(sent, [&](const QImage& image) { got = image; });
    EXPECT_EQ(got.size(), QSize(20, 10));
}

TEST(ChatMedia, BubblePicturesAreMaskedOnceAndTheFailureImageIsNeverStored) {
    OVRINMediaManagerzqv& media = OVRINMediaManagerzqv::sharedManager();
    media.clearCaches();
    const QString address = QStringLiteral("http://h/pic.jpg");
    // The failure image comes back unmasked and no file is written. A stored one would later be
    // served in place of the real picture.
    EXPECT_EQ(media.arrowMeImage(media.failedImage(), QSizeF(100, 50), address, true).cacheKey(),
              media.failedImage().cacheKey());
    EXPECT_FALSE(QFile::exists(media.arrowMeImagePathWithOriginImagePath(address)));
    QImage picture(100, 50, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QImage masked = media.arrowMeImage(picture, QSizeF(100, 50), address, true);
    EXPECT_TRUE(QFile::exists(media.arrowMeImagePathWithOriginImagePath(address)));
    // The null picture can't be masked, so an equal cache key proves that the result came from
    // memory.
    EXPECT_EQ(media.arrowMeImage(QImage(), QSizeF(100, 50), address, true).cacheKey(), masked.cacheKey());
    media.clearCaches();
    // With memory emptied, the picture is loaded from the folder as a new QImage with its own
    // cache key, so only the sizes can be compared.
    EXPECT_EQ(media.arrowMeImage(QImage(), QSizeF(100, 50), address, true).size(), masked.size());
}

TEST(ChatTools, CameraPermissionIsRefusedOnlyWhenDeniedOrRestricted) {
    using platform::MediaAuthorization;
    const auto camera = platform::MediaPermissions::Device::Camera;
    // A user who has not been asked yet counts as permitted.
    for (auto state : {MediaAuthorization::NotDetermined, MediaAuthorization::Authorized}) {
        platform::MediaPermissions::setAuthorization(camera, state);
        EXPECT_TRUE(OVRINChatToolszqv::ovrin_hasPermissionToGetCamera());
    }
    for (auto state : {MediaAuthorization::Denied, MediaAuthorization::Restricted}) {
        platform::MediaPermissions::setAuthorization(camera, state);
        EXPECT_FALSE(OVRINChatToolszqv::ovrin_hasPermissionToGetCamera());
    }
}

TEST(ChatTools, DefaultGroupAvatarDrawsTwoCirclesOnTheBackground) {
    QImage red(33, 33, QImage::Format_RGB32);
    red.fill(Qt::red);
    QImage blue(33, 33, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    const QImage avatar = OVRINChatToolszqv::ovrin_createDefaultGroupImageWithImage1(red, blue);
    const double scale = platform::DeviceProfile::current().scale;
    EXPECT_EQ(avatar.size(), QSize(qRound(50 * scale), qRound(50 * scale)));
    // Turns positions in the 50 by 50 avatar into pixels. At a scale of 3, the point 10, 12 is
    // read at pixel 30, 36. The three points below lie on the background near the corner, in the
    // first circle and in the second.
    const auto at = [&](double x, double y) { return avatar.pixelColor(int(x * scale), int(y * scale)); };
    EXPECT_EQ(at(1, 1), OVRINThemeManagerzqv::sharedManager().backgroundColor);
    EXPECT_EQ(at(10, 12), QColor(Qt::red));
    EXPECT_EQ(at(34, 34), QColor(Qt::blue));

    std::optional<QImage> composed;
    // Empty addresses still produce an avatar of full size, and the callback runs before the call
    // returns.
    OVRINChatToolszqv::ovrin_createDefaultGroupImageWithImageUrl1(QString(), QString(), [&](const QImage& image) { composed = image; });
    ASSERT_TRUE(composed);
    EXPECT_EQ(composed->size(), avatar.size());
    EXPECT_NE(composed->pixelColor(int(10 * scale), int(12 * scale)), QColor(Qt::red));
}

// One picture both sent and received (forwarded on): each bubble points to its own side,
// whichever was masked first and whether from memory or from the folder.
TEST(ChatMedia, AReceivedBubblePointsLeftAfterTheSamePictureWasSent) {
    OVRINMediaManagerzqv& media = OVRINMediaManagerzqv::sharedManager();
    media.clearCaches();
    const QString address = QStringLiteral("http://h/forwarded.jpg");
    QImage picture(100, 60, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    // The arrow's side has only the arrow's tip at its edge; the other side the bubble's
    // whole straight edge.
    const auto pointsLeft = [](const QImage& masked) {
        const QImage image = masked.convertToFormat(QImage::Format_ARGB32);
        int left = 0;
        int right = 0;
        for (int y = 0; y < image.height(); ++y) {
            left += qAlpha(image.pixel(1, y)) > 128;
            right += qAlpha(image.pixel(image.width() - 2, y)) > 128;
        }
        // Equal counts would mean that no arrow was found, yet the comparison below would then
        // report an arrow to the right.
        EXPECT_NE(left, right);
        return left < right;
    };
    const QImage sent = media.arrowMeImage(picture, QSizeF(100, 60), address, true);
    // The address and size are the same as for the sent bubble, so this fails if the stored result
    // is looked up without regard to the side.
    const QImage received = media.arrowMeImage(picture, QSizeF(100, 60), address, false);
    EXPECT_FALSE(pointsLeft(sent));
    EXPECT_TRUE(pointsLeft(received));
    EXPECT_NE(media.arrowMeImagePathWithOriginImagePath(address, false), media.arrowMeImagePathWithOriginImagePath(address, true));
    // From here only the files can supply the bubbles, since the calls below pass no picture. Each
    // side therefore needs a file of its own.
    media.clearCaches();
    EXPECT_TRUE(pointsLeft(media.arrowMeImage(QImage(), QSizeF(100, 60), address, false))) << "read back from the folder";
    EXPECT_FALSE(pointsLeft(media.arrowMeImage(QImage(), QSizeF(100, 60), address, true)));
}
