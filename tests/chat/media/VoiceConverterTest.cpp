#include "chat/core/media/OVRINVoiceConverterzqv.h"
#include "platform/media/WavFile.h"
#include "support/TestSupport.h"
#include "tests/chat/media/ToneSource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

QString voicePath(const QString& name) { return QDir(testing_support::testDataDir()).filePath(name); }

platform::PcmFormat voiceFormat() {
    platform::PcmFormat format;
    format.sampleRate = 8000;
    format.channels = 1;
    format.bitsPerSample = 16;
    return format;
}

double wavSeconds(const QString& path) {
    const auto header = platform::WavFile::readHeader(path);
    return header ? header->durationSeconds() : -1;
}

} // namespace

// The voice round trip: a generated tone, recorded as WAV, encoded to AMR and decoded again
// keeps its length within one 20 ms frame, and still sounds (not silence).
TEST(VoiceConverter, ToneRoundTripKeepsItsLength) {
    for (const double seconds : {1.0, 2.37, 4.5}) {
        const QString wav = voicePath(QStringLiteral("tone.wav"));
        const QString amr = voicePath(QStringLiteral("tone.amr"));
        const QString back = voicePath(QStringLiteral("tone-back.wav"));
        ASSERT_TRUE(platform::WavFile::write(wav, voiceFormat(), chattest::toneSamples(8000, seconds)));
        ASSERT_TRUE(OVRINVoiceConverterzqv::ConvertWavToAmr(wav, amr));
        QFile encoded(amr);
        ASSERT_TRUE(encoded.open(QIODevice::ReadOnly));
        const QByteArray bytes = encoded.readAll();
        EXPECT_TRUE(bytes.startsWith("#!AMR\n"));
        const qsizetype frames = (bytes.size() - 6) / 32;
        EXPECT_EQ(frames, qsizetype(seconds * 8000) / 160);
        ASSERT_TRUE(OVRINVoiceConverterzqv::ConvertAmrToWav(amr, back));
        EXPECT_NEAR(wavSeconds(back), seconds, 0.020) << seconds;
        platform::PcmFormat format;
        const auto decoded = platform::WavFile::readSamples(back, &format);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(format, voiceFormat());
        double energy = 0;
        for (qsizetype i = 0; i + 1 < decoded->size(); i += 2)
            energy += std::abs(qFromLittleEndian<qint16>(decoded->constData() + i));
        EXPECT_GT(energy / double(decoded->size() / 2), 1000) << "the decoded tone is silent";
    }
}

TEST(VoiceConverter, ALastShortBlockIsDroppedAndTooLittleSoundFails) {
    const QString wav = voicePath(QStringLiteral("short.wav"));
    const QString amr = voicePath(QStringLiteral("short.amr"));
    ASSERT_TRUE(platform::WavFile::write(wav, voiceFormat(), chattest::toneSamples(8000, 1000 / 8000.0)));
    ASSERT_TRUE(OVRINVoiceConverterzqv::ConvertWavToAmr(wav, amr));
    EXPECT_EQ((QFileInfo(amr).size() - 6) / 32, 6);

    ASSERT_TRUE(platform::WavFile::write(wav, voiceFormat(), chattest::toneSamples(8000, 100 / 8000.0)));
    QFile::remove(amr);
    EXPECT_FALSE(OVRINVoiceConverterzqv::ConvertWavToAmr(wav, amr));
    EXPECT_FALSE(QFile::exists(amr)) << "a failed conversion leaves no file to upload";
}

TEST(VoiceConverter, DecodingRefusesWhatIsNotAmrAndLeavesNoWav) {
    const QString fake = voicePath(QStringLiteral("fake.amr"));
    const QString wav = voicePath(QStringLiteral("fake.wav"));
    for (const QByteArray& content : {QByteArray("RIFF....WAVE"), QByteArray("#!AMR\n"), QByteArray("#!AMR-WB\n\x3c")}) {
        QFile file(fake);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        EXPECT_FALSE(OVRINVoiceConverterzqv::ConvertAmrToWav(fake, wav));
        EXPECT_FALSE(QFile::exists(wav));
    }
    EXPECT_FALSE(OVRINVoiceConverterzqv::ConvertAmrToWav(voicePath(QStringLiteral("missing.amr")), wav));
}

TEST(VoiceConverter, AConversionNeverReplacesItsSource) {
    const QString wav = voicePath(QStringLiteral("same.wav"));
    ASSERT_TRUE(platform::WavFile::write(wav, voiceFormat(), chattest::toneSamples(8000, 1)));
    const qint64 size = QFileInfo(wav).size();
    EXPECT_FALSE(OVRINVoiceConverterzqv::ConvertWavToAmr(wav, wav));
    EXPECT_FALSE(OVRINVoiceConverterzqv::ConvertWavToAmr(wav, voicePath(QStringLiteral("./same.wav"))));
    EXPECT_FALSE(OVRINVoiceConverterzqv::ConvertAmrToWav(wav, wav));
    EXPECT_EQ(QFileInfo(wav).size(), size);
    EXPECT_TRUE(platform::WavFile::readHeader(wav));
}

TEST(VoiceConverter, PathsOutsideAsciiAreRefused) {
    const QString wav = voicePath(QStringLiteral("tone.wav"));
    ASSERT_TRUE(platform::WavFile::write(wav, voiceFormat(), chattest::toneSamples(8000, 1)));
    const QString amr = voicePath(QStringLiteral("tön.amr"));
    EXPECT_FALSE(OVRINVoiceConverterzqv::ConvertWavToAmr(wav, amr));
    EXPECT_FALSE(QFile::exists(amr));
}

TEST(VoiceConverter, RecorderSettings) {
    const QVariantMap settings = OVRINVoiceConverterzqv::ovrin_GetAudioRecorderSettingDict();
    EXPECT_EQ(settings.value("sampleRate").toDouble(), 8000.0);
    EXPECT_EQ(settings.value("bitsPerSample").toInt(), 16);
    EXPECT_EQ(settings.value("channels").toInt(), 1);
    EXPECT_EQ(settings.value("format").toString(), "linearPCM");
    EXPECT_EQ(OVRINVoiceConverterzqv::frameBytesForMode(7), 32);
    EXPECT_EQ(OVRINVoiceConverterzqv::frameBytesForMode(0), 13);
}

TEST(VoiceConverter, OnlyEightKilohertzSixteenBitMonoIsEncoded) {
    struct Case {
        int sampleRate;
        int channels;
        int bitsPerSample;
        bool encoded;
    };
    for (const Case& c : {Case{8000, 1, 16, true}, Case{16000, 1, 16, false}, Case{44100, 1, 16, false}, Case{48000, 1, 16, false},
                          Case{8000, 2, 16, false}, Case{8000, 1, 8, false}}) {
        platform::PcmFormat format;
        format.sampleRate = c.sampleRate;
        format.channels = c.channels;
        format.bitsPerSample = c.bitsPerSample;
        const QString wav = voicePath(QStringLiteral("rate.wav"));
        const QString amr = voicePath(QStringLiteral("rate.amr"));
        QFile::remove(amr);
        // A second of sound in that format (the bytes of a tone, whatever their layout).
        QByteArray bytes = chattest::toneSamples(8000, 1);
        bytes = bytes.repeated(qMax(1, c.sampleRate * c.channels * c.bitsPerSample / 8 / qMax<qsizetype>(1, bytes.size())));
        ASSERT_TRUE(platform::WavFile::write(wav, format, bytes)) << c.sampleRate;
        EXPECT_EQ(OVRINVoiceConverterzqv::ConvertWavToAmr(wav, amr), c.encoded) << c.sampleRate << " Hz " << c.channels << " ch";
        EXPECT_EQ(QFile::exists(amr), c.encoded) << c.sampleRate;
    }
}
