#include "platform/media/AudioPlayer.h"
#include "platform/media/WavFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>

using platform::PcmFormat;
using platform::WavFile;

namespace {

QString wavPath(const QString& name) { return QDir(testing_support::testDataDir()).filePath(name); }

} // namespace

TEST(WavFile, WritesAndReadsBackPcm) {
    PcmFormat format;
    format.sampleRate = 16000;
    format.channels = 2;
    QByteArray samples(16000 * 4 / 2, '\x11');
    ASSERT_TRUE(WavFile::write(wavPath("a.wav"), format, samples));
    const auto header = WavFile::readHeader(wavPath("a.wav"));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->format, format);
    EXPECT_EQ(header->dataOffset, 44);
    EXPECT_DOUBLE_EQ(header->durationSeconds(), 0.5);
    PcmFormat read;
    EXPECT_EQ(WavFile::readSamples(wavPath("a.wav"), &read), samples);
}

TEST(WavFile, AStreamedFileGetsItsSizesWhenFinished) {
    PcmFormat format;
    platform::WavWriter writer(wavPath("s.wav"), format);
    ASSERT_TRUE(writer.open());
    ASSERT_TRUE(writer.append(QByteArray(800, '\x01')));
    ASSERT_TRUE(writer.append(QByteArray(801, '\x02')));
    ASSERT_TRUE(writer.finish());
    EXPECT_EQ(writer.dataBytes(), 1601);
    const auto finished = WavFile::readHeader(wavPath("s.wav"));
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->dataBytes, 1600) << "a half frame is not sound";
    QFile file(wavPath("s.wav"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(44), WavFile::header(format, 1601));

    // A file whose sizes were never filled in (a recording cut short) holds what is there.
    ASSERT_TRUE(WavFile::write(wavPath("cut.wav"), format, QByteArray(400, '\x03')));
    QFile cut(wavPath("cut.wav"));
    ASSERT_TRUE(cut.open(QIODevice::ReadWrite));
    cut.seek(40);
    cut.write(QByteArray(4, '\0'));
    cut.close();
    EXPECT_EQ(WavFile::readHeader(wavPath("cut.wav"))->dataBytes, 400);
}

TEST(WavFile, WhatIsNotPcmWaveIsRefused) {
    const QList<QByteArray> contents{
        QByteArray("RIFF\x04\x00\x00\x00WAVX", 12),
        QByteArray("not a wave file at all"),
        WavFile::header(PcmFormat{8000, 1, 24}, 0),
    };
    for (const QByteArray& content : contents) {
        QFile file(wavPath("bad.wav"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        EXPECT_FALSE(WavFile::readHeader(wavPath("bad.wav")));
        EXPECT_FALSE(platform::AudioPlayer::create(wavPath("bad.wav")));
    }
}

TEST(AudioPlayer, PlaysToTheEndAtThePaceOfTheSound) {
    PcmFormat format;
    ASSERT_TRUE(WavFile::write(wavPath("p.wav"), format, QByteArray(8000 * 2 * 3 / 10, '\0')));
    auto player = platform::AudioPlayer::create(wavPath("p.wav"));
    ASSERT_TRUE(player);
    EXPECT_DOUBLE_EQ(player->duration(), 0.3);
    bool finished = false;
    QObject::connect(player.get(), &platform::AudioPlayer::finishedPlaying, [&](bool ok) { finished = ok; });
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(player->play());
    EXPECT_TRUE(player->isPlaying());
    ASSERT_TRUE(testing_support::spinUntil([&] { return finished; }, 5000));
    EXPECT_GE(clock.elapsed(), 250);
    EXPECT_FALSE(player->isPlaying());
}
