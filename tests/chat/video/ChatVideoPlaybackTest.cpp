/*
 * Drives chat video from download to bubble playback against the sandbox back end. A clip is
 * fetched over the network into the "Video" chat folder, and its local path then serves as the key
 * for starting, querying and cancelling playback on the shared play manager. Downloads and frames
 * arrive through callbacks while spinUntil turns the event loop, so the tests wait on flags and
 * counters which those callbacks change. The play manager outlives each test, which is why
 * playback is cancelled in the teardown.
 */
#include "chat/core/media/ChatDownloads.h"
#include "chat/core/media/OVRINFileToolzqv.h"
#include "chat/core/media/OVRINVideoManagerzqv.h"
#include "chat/core/media/OVRINPyrrowPlayManagerzqv.h"
#include "platform/media/MediaProbe.h"
#include "platform/media/WavFile.h"
#include "tests/chat/ChatTestSupport.h"
#include "tests/chat/media/ToneSource.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using testing_support::spinUntil;

namespace {

class ChatVideoPlayback : public chattest::ChatSandboxSuite {
protected:
    // Playback is cancelled before the base teardown because frame and stop callbacks hold
    // references to locals of the test body, which have gone by now. It also covers a test that
    // returned early on a failed ASSERT.
    void TearDown() override {
        OVRINPyrrowPlayManagerzqv::sharedInstance().cancelAllVideo();
        chattest::ChatSandboxSuite::TearDown();
    }
    // The back end's chat video, fetched as a received video is.
    static QString fetchedVideo(const QString& name) {
        const QString address = sandbox().frontDomain() + "/media/chat/video/" + name + ".mp4";
        const QString path = OVRINVideoManagerzqv::videoPathForMP4(address);
        QString fetched;
        bool done = false;
        ChatDownloads::shared().fetch(address, path, [&](const QString& result) {
            fetched = result;
            done = true;
        });
        // EXPECT is used since gtest's ASSERT macros need a void function. After a timeout the
        // returned string is still null, which the callers' own ASSERT on an empty path turns into
        // a stop.
        EXPECT_TRUE(spinUntil([&] { return done; }, 60000));
        return fetched;
    }
};

} // namespace

// The back end's video is an MPEG-4 file of the stated length that the media engine reads.
TEST_F(ChatVideoPlayback, TheBackEndServesAPlayableVideoAndRefusesUnknownFiles) {
    signInChatUser();
    const QString path = fetchedVideo("clip-a");
    ASSERT_FALSE(path.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // An ISO media file starts with a four-byte box size followed by the four-byte box type, so
    // bytes 4 to 7 must read "ftyp".
    EXPECT_EQ(file.read(12).mid(4, 4), "ftyp") << "an ISO media file";
    const std::optional<double> seconds = platform::MediaProbe::durationSeconds(path);
    ASSERT_TRUE(seconds.has_value());
    EXPECT_NEAR(*seconds, 3.0, 0.3);
    const std::optional<QImage> first = platform::MediaProbe::firstVideoFrame(path);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->size(), QSize(240, 320));

    // A name outside the back end's files is not found, and nothing is written for it.
    const QString missing = OVRINVideoManagerzqv::ovrin_videoPathWithFileName("missing");
    // The marker tells "no answer yet" from a failed download, whose answer is a null string.
    // Starting from a null string would leave the wait below unable to see that answer.
    QString result = "unset";
    ChatDownloads::shared().fetch(sandbox().frontDomain() + "/media/chat/files/../../secret", missing,
                                  [&](const QString& answer) { result = answer; });
    ASSERT_TRUE(spinUntil([&] { return result != "unset"; }, 10000));
    EXPECT_TRUE(result.isNull());
    EXPECT_FALSE(QFileInfo::exists(missing));
}

// A received video's local file is named after its whole address, inside the "Video" chat
// folder, whatever the address's last part says.
TEST_F(ChatVideoPlayback, VideoPathsStayInTheVideoFolder) {
    signInChatUser();
    const QString folder = OVRINFileToolzqv::chatFolder("Video");
    // The addresses cover a plain name, parent steps in the path, parent steps with
    // percent-encoded slashes, and a bare relative path without scheme or extension. The last one
    // must still give a path ending in ".mp4".
    for (const QString& address : {QString("http://host/media/clip.mp4"), QString("http://host/a/../../../etc/passwd.mp4"),
                                   QString("http://host/x/..%2F..%2Fevil.mp4"), QString("../../evil")}) {
        const QString path = OVRINVideoManagerzqv::videoPathForMP4(address);
        EXPECT_TRUE(OVRINFileToolzqv::isInside(path, folder)) << address.toStdString();
        EXPECT_TRUE(path.endsWith(".mp4"));
    }
    EXPECT_NE(OVRINVideoManagerzqv::videoPathForMP4("http://a/clip.mp4"), OVRINVideoManagerzqv::videoPathForMP4("http://b/clip.mp4"))
        << "two senders' clip.mp4 are two files";
    // This call takes a bare file name instead of an address, so it has to hold the folder rule by
    // itself.
    EXPECT_TRUE(OVRINFileToolzqv::isInside(OVRINVideoManagerzqv::ovrin_videoPathWithFileName("../../x"), folder));
}

// Bubble playback: the file's pictures one after another, then the stop callback; a second
// start of the same file cancels the first, whose callbacks are never called again; a file
// without pictures ends at once and still reports its end.
TEST_F(ChatVideoPlayback, BubblePlaybackDeliversFramesEndsAndRestartsCleanly) {
    signInChatUser();
    const QString path = fetchedVideo("clip-b");
    ASSERT_FALSE(path.isEmpty());
    OVRINPyrrowPlayManagerzqv& manager = OVRINPyrrowPlayManagerzqv::sharedInstance();

    int firstFrames = 0;
    int firstStops = 0;
    manager.ovrin_startWithLocalPath(path, [&](const QImage& image, const QString& framePath) {
        EXPECT_FALSE(image.isNull());
        EXPECT_EQ(framePath, path);
        ++firstFrames;
    });
    // The stop callback is attached by path after the start, so the order is start first, then
    // reloadVideo with the same path.
    manager.reloadVideo([&](const QString&) { ++firstStops; }, path);
    // More than two pictures prove that the first playback is really under way; otherwise the
    // restart would only replace one that had not begun.
    ASSERT_TRUE(spinUntil([&] { return firstFrames > 2; }, 15000));
    EXPECT_TRUE(manager.isPlaying(path));

    int secondFrames = 0;
    QStringList secondStops;
    manager.ovrin_startWithLocalPath(path, [&](const QImage&, const QString&) { ++secondFrames; });
    manager.reloadVideo([&](const QString& ended) { secondStops.append(ended); }, path);
    // Taken before the event loop turns again, so any later growth of firstFrames could only come
    // from the cancelled playback.
    const int firstAtRestart = firstFrames;
    ASSERT_TRUE(spinUntil([&] { return !secondStops.isEmpty(); }, 20000)) << "the 3-second file ends";
    EXPECT_EQ(secondStops, QStringList{path});
    EXPECT_GT(secondFrames, 10) << "about 30 pictures";
    EXPECT_EQ(firstFrames, firstAtRestart) << "the cancelled playback gets no more pictures";
    EXPECT_EQ(firstStops, 0) << "nor its end";
    EXPECT_FALSE(manager.isPlaying(path));

    // A WAV file holds sound and no pictures, so the end must be reported with the frame counter
    // still at zero.
    const QString sound = QDir(OVRINFileToolzqv::chatFolder("Video")).filePath("tone.wav");
    ASSERT_TRUE(platform::WavFile::write(sound, platform::PcmFormat{}, chattest::toneSamples(8000, 1)));
    int soundFrames = 0;
    bool soundEnded = false;
    manager.ovrin_startWithLocalPath(sound, [&](const QImage&, const QString&) { ++soundFrames; });
    manager.reloadVideo([&](const QString&) { soundEnded = true; }, sound);
    ASSERT_TRUE(spinUntil([&] { return soundEnded; }, 10000));
    EXPECT_EQ(soundFrames, 0);

    bool missingEnded = false;
    // Nothing exists at this path, yet the end must reach a callback that is attached only after
    // the start call has returned.
    manager.ovrin_startWithLocalPath(sound + ".gone", [](const QImage&, const QString&) {});
    manager.reloadVideo([&](const QString&) { missingEnded = true; }, sound + ".gone");
    ASSERT_TRUE(spinUntil([&] { return missingEnded; }, 5000));
}

// At most ten files play in bubbles at once; the others wait and start as places free up.
TEST_F(ChatVideoPlayback, AtMostTenBubblesPlayAtOnce) {
    signInChatUser();
    const QString source = fetchedVideo("clip-c");
    ASSERT_FALSE(source.isEmpty());
    OVRINPyrrowPlayManagerzqv& manager = OVRINPyrrowPlayManagerzqv::sharedInstance();
    QStringList paths;
    // Playback is keyed by path, so twelve separate copies are needed; starting one path twelve
    // times would just restart it. Old copies are removed first because QFile::copy refuses to
    // overwrite an existing file.
    for (int i = 0; i < 12; ++i) {
        const QString copy = OVRINVideoManagerzqv::ovrin_videoPathWithFileName(QStringLiteral("copy%1").arg(i));
        QFile::remove(copy);
        ASSERT_TRUE(QFile::copy(source, copy));
        paths.append(copy);
        manager.ovrin_startWithLocalPath(copy, [](const QImage&, const QString&) {});
    }
    // Twelve were started, so ten run and two wait. The count is read without turning the event
    // loop, so places are given out within the start call.
    EXPECT_EQ(manager.runningCount(), OVRINPyrrowPlayManagerzqv::kMaxConcurrent);
    // One of ten stops and one of the two waiting moves up, which makes ten again and leaves one
    // waiting.
    manager.cancelVideo(paths.first());
    EXPECT_EQ(manager.runningCount(), OVRINPyrrowPlayManagerzqv::kMaxConcurrent) << "a waiting one takes the place";
    // The waiting file has to be dropped as well, or it would take a freed place and the count
    // would not be zero.
    manager.cancelAllVideo();
    EXPECT_EQ(manager.runningCount(), 0);
    for (const QString& path : paths)
        EXPECT_FALSE(manager.isPlaying(path));
}
