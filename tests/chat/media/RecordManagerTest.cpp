#include "chat/core/media/OVRINFileToolzqv.h"
#include "chat/core/media/OVRINRecordManagerzqv.h"
#include "chat/core/media/OVRINVoiceConverterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINLocalizedzqv.h"
#include "platform/core/Clock.h"
#include "platform/media/MediaPermissions.h"
#include "platform/media/WavFile.h"
#include "support/TestSupport.h"
#include "tests/chat/media/ToneSource.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using testing_support::spinUntil;

namespace {

// Runs what the event loop holds now: reports queued for a later turn arrive.
void drainEvents() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

class PlayListener : public QObject, public QZRRecordManagerDelegate {
public:
    void ovrin_voiceDidPlayFinished() override { ++finished; }
    int finished = 0;
};

class RecordManager : public ::testing::Test {
protected:
    void SetUp() override {
        OVRINLocalizedzqv::sharedInstance().setLanguage(QStringLiteral("en"));
        platform::AudioRecorder::setInputFactory(
            [](const platform::PcmFormat& format) { return std::make_unique<chattest::ToneSource>(format); });
    }
    void TearDown() override {
        manager().ovrin_cancelCurrentRecording();
        manager().ovrin_stopPlayRecorder();
        manager().setPlayDelegate(nullptr);
        OVRINRecordManagerzqv::setPermissionAlertPresenter({});
        platform::AudioRecorder::setInputFactory({});
        platform::Clock::reset();
    }
    static OVRINRecordManagerzqv& manager() { return OVRINRecordManagerzqv::shareManager(); }

    // Starts a recording at a frozen instant; answers whether it started.
    static bool startAt(qint64 ms, const QString& name) {
        platform::Clock::freeze(QDateTime::fromMSecsSinceEpoch(ms));
        std::optional<std::optional<OVRINRecordErrorzqv>> started;
        manager().startRecordingWithFileName(name, [&](const std::optional<OVRINRecordErrorzqv>& error) { started = error; });
        return started && !*started;
    }
    // Stops at a frozen instant and waits for the answer.
    static std::optional<QString> stopAt(qint64 ms) {
        platform::Clock::freeze(QDateTime::fromMSecsSinceEpoch(ms));
        std::optional<QString> result;
        manager().ovrin_stopRecordingWithCompletion([&](const QString& text) { result = text; });
        spinUntil([&] { return result.has_value(); }, 5000);
        return result;
    }
    static QString writeTone(const QString& name, double seconds) {
        const QString path = QDir(testing_support::testDataDir()).filePath(name);
        platform::PcmFormat format;
        EXPECT_TRUE(platform::WavFile::write(path, format, chattest::toneSamples(8000, seconds)));
        return path;
    }
};

} // namespace

TEST_F(RecordManager, ARecordingOfOneSecondBecomesAnAmrFileBesideTheWav) {
    ASSERT_TRUE(startAt(1000000, QStringLiteral("1700000000")));
    ASSERT_NE(manager().recorder(), nullptr);
    ASSERT_TRUE(spinUntil([] { return manager().recorder()->currentTime() >= 0.3; }, 5000)) << "sound arrives from the tone";
    const std::optional<QString> amr = stopAt(1001000);
    ASSERT_TRUE(amr);
    ASSERT_FALSE(amr->isEmpty());
    const QString wav = OVRINRecordManagerzqv::recorderPathWithFileName(QStringLiteral("1700000000"));
    EXPECT_EQ(*amr, QFileInfo(wav).path() + "/1700000000.amr");
    EXPECT_TRUE(QFileInfo(wav).isFile());
    const QString back = QFileInfo(wav).path() + "/back.wav";
    ASSERT_TRUE(OVRINVoiceConverterzqv::ConvertAmrToWav(*amr, back));
    EXPECT_NEAR(platform::WavFile::readHeader(back)->durationSeconds(), platform::WavFile::readHeader(wav)->durationSeconds(),
                0.020);
    EXPECT_EQ(manager().recorder(), nullptr);
    EXPECT_TRUE(OVRINFileToolzqv::isInside(wav, OVRINFileToolzqv::cacheDirectory()));
}

TEST_F(RecordManager, ATooShortRecordingIsDroppedWithOneAnswer) {
    ASSERT_TRUE(startAt(1000000, QStringLiteral("short")));
    int answers = 0;
    QString answer;
    platform::Clock::freeze(QDateTime::fromMSecsSinceEpoch(1000900));
    manager().ovrin_stopRecordingWithCompletion([&](const QString& text) {
        ++answers;
        answer = text;
    });
    drainEvents();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(answer, OVRINRecordManagerzqv::kShortRecord);
    EXPECT_EQ(manager().recorder(), nullptr);
    manager().ovrin_removeCurrentRecordFile(QStringLiteral("short"));
    EXPECT_FALSE(QFile::exists(OVRINRecordManagerzqv::recorderPathWithFileName(QStringLiteral("short"))));
}

TEST_F(RecordManager, StoppingWithoutARecordingAnswersNothing) {
    bool answered = false;
    manager().ovrin_stopRecordingWithCompletion([&](const QString&) { answered = true; });
    drainEvents();
    EXPECT_FALSE(answered);
}

TEST_F(RecordManager, StartingWhileRecordingCancelsAndStartsNothing) {
    ASSERT_TRUE(startAt(1000000, QStringLiteral("first")));
    bool called = false;
    manager().startRecordingWithFileName(QStringLiteral("second"), [&](const auto&) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_EQ(manager().recorder(), nullptr);
    EXPECT_FALSE(QFile::exists(OVRINRecordManagerzqv::recorderPathWithFileName(QStringLiteral("second"))));
}

TEST_F(RecordManager, WithoutMicrophonePermissionTheAlertShowsAndTheStartFails) {
    platform::MediaPermissions::setAuthorization(platform::MediaPermissions::Device::Microphone,
                                                 platform::MediaAuthorization::Denied);
    QStringList shown;
    OVRINRecordManagerzqv::setPermissionAlertPresenter(
        [&](const QString& title, const QString& message, const QString& button) { shown << title << message << button; });
    std::optional<OVRINRecordErrorzqv> error;
    manager().startRecordingWithFileName(QStringLiteral("x"), [&](const std::optional<OVRINRecordErrorzqv>& e) { error = e; });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, 122);
    EXPECT_EQ(error->domain, NSLocalizedString("Chat_No_Permissions"));
    EXPECT_EQ(shown, QStringList({NSLocalizedString("Chat_No_Permissions"), NSLocalizedString("Chat_Open_Permissions"),
                                  NSLocalizedString("Btn_Confirm")}));
    EXPECT_FALSE(manager().canRecord());
    platform::MediaPermissions::setAuthorization(platform::MediaPermissions::Device::Microphone,
                                                 platform::MediaAuthorization::NotDetermined);
    EXPECT_TRUE(manager().canRecord());
}

TEST_F(RecordManager, AnInputThatCannotOpenFailsWith123) {
    platform::AudioRecorder::setInputFactory([](const platform::PcmFormat&) { return std::unique_ptr<QIODevice>(); });
    std::optional<OVRINRecordErrorzqv> error;
    manager().startRecordingWithFileName(QStringLiteral("x"), [&](const std::optional<OVRINRecordErrorzqv>& e) { error = e; });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, 123);
    EXPECT_EQ(error->domain, NSLocalizedString("error.initRecorderFail"));
    EXPECT_EQ(manager().recorder(), nullptr);
}

// A recording that cannot become AMR is a failed send: no path, no file to upload.
TEST_F(RecordManager, ARecordingThatCannotBeConvertedGivesNoPath) {
    platform::AudioRecorder::setInputFactory([](const platform::PcmFormat&) {
        auto silent = std::make_unique<QBuffer>();
        silent->open(QIODevice::ReadOnly);
        return std::unique_ptr<QIODevice>(std::move(silent));
    });
    ASSERT_TRUE(startAt(1000000, QStringLiteral("empty")));
    const std::optional<QString> result = stopAt(1002000);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->isNull());
    EXPECT_FALSE(QFile::exists(QFileInfo(OVRINRecordManagerzqv::recorderPathWithFileName(QStringLiteral("empty"))).path() +
                               "/empty.amr"));
}

TEST_F(RecordManager, PlaybackTellsTheDelegateAtItsEndAndAReplacedOneTellsNobody) {
    PlayListener listener;
    manager().setPlayDelegate(&listener);
    // Players keep the pace of their sound: a later one that has ended shows that an earlier,
    // shorter one would have ended too.
    const QString first = writeTone(QStringLiteral("first.wav"), 0.4);
    const QString second = writeTone(QStringLiteral("second.wav"), 0.3);
    const QString third = writeTone(QStringLiteral("third.wav"), 0.5);
    manager().ovrin_startPlayRecorder(first);
    ASSERT_NE(manager().player(), nullptr);
    manager().ovrin_startPlayRecorder(second);
    EXPECT_EQ(manager().player()->path(), second);
    ASSERT_TRUE(spinUntil([&] { return listener.finished > 0; }, 3000));
    EXPECT_EQ(manager().player(), nullptr);
    manager().ovrin_startPlayRecorder(third);
    ASSERT_TRUE(spinUntil([&] { return listener.finished > 1; }, 3000));
    EXPECT_EQ(listener.finished, 2) << "the replaced player told nobody";

    manager().ovrin_startPlayRecorder(second);
    manager().ovrin_stopPlayRecorder(second);
    EXPECT_EQ(manager().player(), nullptr);
    manager().ovrin_startPlayRecorder(third);
    ASSERT_TRUE(spinUntil([&] { return listener.finished > 2; }, 3000));
    EXPECT_EQ(listener.finished, 3) << "a stopped player tells nobody";
}

TEST_F(RecordManager, AFileThatIsNotWavDoesNotPlay) {
    const QString path = QDir(testing_support::testDataDir()).filePath("noise.wav");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a wav file at all");
    file.close();
    manager().ovrin_startPlayRecorder(path);
    EXPECT_EQ(manager().player(), nullptr);
}

TEST_F(RecordManager, DurationsAreWholeSeconds) {
    EXPECT_EQ(OVRINRecordManagerzqv::ovrin_durationWithVideo(writeTone(QStringLiteral("d.wav"), 3.9)), 3u);
    EXPECT_EQ(OVRINRecordManagerzqv::ovrin_durationWithVideo(QStringLiteral("/nonexistent/file.wav")), 0u);
}

// A received voice is kept under a name derived from its whole address, never the name
// the sender put in it, and only fetched over HTTP.
TEST_F(RecordManager, ReceivedVoiceNamesComeFromTheWholeAddress) {
    const QString url = QStringLiteral("http://127.0.0.1:1/uploads/../../etc/passwd.amr");
    const QString expected = QDir(OVRINRecordManagerzqv::recorderMainPath()).filePath(OVRINFileToolzqv::nameForAddress(url));
    EXPECT_FALSE(expected.contains("passwd"));
    EXPECT_TRUE(expected.endsWith(".amr"));
    QFile kept(expected);
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("#!AMR\n");
    kept.close();
    QString answer;
    manager().ovrin_getAuidoPathWithFileUrl(url, [&](const QString& path) { answer = path; });
    EXPECT_EQ(answer, expected) << "a kept file answers at once, without a fetch";

    for (const QString& refused : {QString(), QStringLiteral("file:///etc/hosts"), QStringLiteral("not a url")}) {
        std::optional<QString> none;
        manager().ovrin_getAuidoPathWithFileUrl(refused, [&](const QString& path) { none = path; });
        ASSERT_TRUE(none) << refused.toStdString();
        EXPECT_TRUE(none->isNull());
    }
    std::optional<QString> failed;
    manager().ovrin_getAuidoPathWithFileUrl(QStringLiteral("http://127.0.0.1:1/other.amr"),
                                            [&](const QString& path) { failed = path; });
    ASSERT_TRUE(spinUntil([&] { return failed.has_value(); }, 10000));
    EXPECT_TRUE(failed->isNull());
}
