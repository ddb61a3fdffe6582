/*
 * Converts voice between WAV samples and AMR frames, one block of 160 samples at a time. Both
 * directions first check the two paths, then the input's format, then ask the codec module for a
 * coder, and touch the target only after these checks have passed. The encoder streams frames into
 * a temporary file that is committed at the end, while the decoder gathers all samples in memory
 * and writes the WAV in one call. No state is kept between conversions.
 */
#include "chat/core/media/OVRINVoiceConverterzqv.h"

#include "platform/core/Log.h"
#include "platform/media/VoiceCodecModule.h"
#include "platform/media/WavFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>
#include <memory>

namespace {

// The speech buffers are sized by the first constant while the codec works in frames of the
// second, so a difference would overrun or underfill them.
static_assert(OVRINVoiceConverterzqv::kSamplesPerFrame == platform::kVoiceFrameSamples);

const QByteArray kAmrMagic = QByteArrayLiteral("#!AMR\n");

bool voicePathIsAscii(const QString& path) {
    for (const QChar c : path)
        if (c.unicode() > 0x7F)
            return false;
    return !path.isEmpty();
}

// Both paths usable, and the target is not the source.
bool voicePathsUsable(const QString& source, const QString& target) {
    if (!voicePathIsAscii(source) || !voicePathIsAscii(target))
        return false;
    const QFileInfo from(source);
    const QFileInfo to(target);
    if (QDir::cleanPath(from.absoluteFilePath()) == QDir::cleanPath(to.absoluteFilePath()))
        return false;
    // Catches one file reached by two spellings, such as through a symbolic link. Both must exist,
    // because canonicalFilePath() is empty for a missing file and two empty texts would compare
    // equal.
    if (to.exists() && from.exists() && from.canonicalFilePath() == to.canonicalFilePath())
        return false;
    return true;
}

} // namespace

int OVRINVoiceConverterzqv::frameBytesForMode(int mode) {
    // Speech bytes of the modes 4.75 ... 12.2 kbit/s and the comfort-noise frame, plus the
    // header byte; the unused modes carry no data.
    static const int sizes[16] = {13, 14, 16, 18, 20, 21, 27, 32, 6, 0, 0, 0, 0, 0, 0, 1};
    // Mode 7 (12.2 kbit/s) gives 32: 244 speech bits fill 31 bytes, plus the header byte. A mode
    // outside 0 to 15 gives 0 instead of reading past the table.
    return mode >= 0 && mode < 16 ? sizes[mode] : 0;
}

QVariantMap OVRINVoiceConverterzqv::ovrin_GetAudioRecorderSettingDict() {
    return {{QStringLiteral("format"), QStringLiteral("linearPCM")},
            {QStringLiteral("sampleRate"), double(kSampleRate)},
            {QStringLiteral("bitsPerSample"), 16},
            {QStringLiteral("channels"), 1}};
}

bool OVRINVoiceConverterzqv::ConvertWavToAmr(const QString& wavPath, const QString& amrSavePath) {
    if (!voicePathsUsable(wavPath, amrSavePath))
        return false;
    platform::PcmFormat format;
    const std::optional<QByteArray> samples = platform::WavFile::readSamples(wavPath, &format);
    // The narrow-band coder takes 8000 Hz, 16-bit mono only: another rate would play at
    // the wrong speed and pitch on the other side.
    if (!samples || format.bitsPerSample != 16 || format.channels != 1 || format.sampleRate != kSampleRate)
        return false;
    const qsizetype blockBytes = kSamplesPerFrame * 2;
    // Integer division counts full blocks only: 2000 bytes make 6 blocks of 320, and the last 80
    // bytes are left out.
    const qsizetype blocks = samples->size() / blockBytes;
    if (blocks == 0)
        return false;
    platform::VoiceCodecModule* codec = platform::voiceCodecModule();
    const std::unique_ptr<platform::VoiceEncoder> encoder = codec ? codec->createEncoder() : nullptr;
    if (!encoder)
        return false;
    // Writes go to a temporary file, so a return before commit() leaves an existing target as it
    // was; commit() also gives false when an earlier write failed.
    QSaveFile out(amrSavePath);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(kAmrMagic);
    short speech[kSamplesPerFrame];
    unsigned char frame[platform::kVoiceFrameMaxBytes];
    qsizetype written = 0;
    for (qsizetype block = 0; block < blocks; ++block) {
        const char* data = samples->constData() + block * blockBytes;
        for (int i = 0; i < kSamplesPerFrame; ++i)
            speech[i] = qFromLittleEndian<qint16>(data + 2 * i);
        // A result of 0 or less adds nothing to the file and is not counted in written.
        const int bytes = encoder->encode(speech, frame);
        if (bytes <= 0)
            continue;
        out.write(reinterpret_cast<const char*>(frame), bytes);
        ++written;
    }
    if (written == 0) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

bool OVRINVoiceConverterzqv::ConvertAmrToWav(const QString& amrPath, const QString& wavSavePath) {
    if (!voicePathsUsable(amrPath, wavSavePath))
        return false;
    QFile in(amrPath);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = in.readAll();
    if (!data.startsWith(kAmrMagic) || data.size() <= kAmrMagic.size())
        return false;
    const unsigned char header = static_cast<unsigned char>(data.at(kAmrMagic.size()));
    // The mode sits in bits 3 to 6 of the header byte: 0x3C shifted right by 3 is 7, so each frame
    // takes 32 bytes.
    const int frameBytes = frameBytesForMode((header >> 3) & 0x0F);
    if (frameBytes <= 0)
        return false;
    platform::VoiceCodecModule* codec = platform::voiceCodecModule();
    const std::unique_ptr<platform::VoiceDecoder> decoder = codec ? codec->createDecoder() : nullptr;
    if (!decoder)
        return false;
    QByteArray pcm;
    short speech[kSamplesPerFrame];
    qsizetype decoded = 0;
    // The bound keeps a cut-off last frame from being read: 1606 bytes hold the 6-byte magic and
    // 50 frames of 32, while 1600 bytes give 49. A differing header ends the loop, and the frames
    // decoded before it are kept.
    for (qsizetype at = kAmrMagic.size(); at + frameBytes <= data.size(); at += frameBytes) {
        // Every frame is found by the first frame's header byte.
        if (static_cast<unsigned char>(data.at(at)) != header)
            break;
        decoder->decode(reinterpret_cast<const unsigned char*>(data.constData() + at), speech);
        char bytes[kSamplesPerFrame * 2];
        for (int i = 0; i < kSamplesPerFrame; ++i)
            qToLittleEndian<qint16>(speech[i], bytes + 2 * i);
        pcm.append(bytes, sizeof bytes);
        ++decoded;
    }
    if (decoded == 0)
        return false;
    platform::PcmFormat format;
    format.sampleRate = kSampleRate;
    format.channels = 1;
    format.bitsPerSample = 16;
    return platform::WavFile::write(wavSavePath, format, pcm);
}
