#include "platform/media/AudioPlayer.h"
#include "support/MadeFiles.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <cmath>
#include <gtest/gtest.h>

namespace {

QString soundPath(const QString& name) { return QDir(testing_support::testDataDir()).filePath(name); }

} // namespace

// MP3, Ogg Vorbis and AAC files play: the media engine decodes them whole, and the player has
// the sound's duration and plays it to its end at its pace.
TEST(CompressedSound, Mp3OggAndAacFilesPlayForTheirLength) {
    for (const char* kind : {"mp3", "ogg", "aac"}) {
        SCOPED_TRACE(kind);
        QString why;
        const QString path = testing_support::madeSound(soundPath(QStringLiteral("tone.") + kind), kind, 1.5, &why);
        ASSERT_FALSE(path.isEmpty()) << why.toStdString();
        QString error;
        auto player = platform::AudioPlayer::create(path, &error);
        EXPECT_TRUE(player) << error.toStdString();
        if (!player)
            continue;
        EXPECT_NEAR(player->duration(), 1.5, 0.15);
        bool finished = false;
        QObject::connect(player.get(), &platform::AudioPlayer::finishedPlaying, [&](bool success) { finished = success; });
        ASSERT_TRUE(player->play());
        EXPECT_TRUE(player->isPlaying());
        ASSERT_TRUE(testing_support::spinUntil([&] { return player->currentTime() > 0.2; }, 5000));
        ASSERT_TRUE(testing_support::spinUntil([&] { return finished; }, 10000)) << "played to its end";
        EXPECT_FALSE(player->isPlaying());
    }
}

// A file that is no sound, and one that is missing, give no player.
TEST(CompressedSound, AFileThatIsNoSoundGivesNoPlayer) {
    QFile junk(soundPath("junk.mp3"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    QString error;
    EXPECT_FALSE(platform::AudioPlayer::create(junk.fileName(), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(platform::AudioPlayer::create(soundPath("missing.ogg")));
}
