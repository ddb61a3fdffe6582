// Reads arbitrary bytes as the voice note files the chat receives and plays: a WAV file
// (header and sound) and an AMR file converted to WAV. Neither may fail hard; what they
// give must agree with the bytes. The first byte chooses the reader and, for AMR, whether
// the storage header is put in front (so that frames are reached).
#include "fuzz/FuzzCheck.h"
#include "chat/core/media/OVRINVoiceConverterzqv.h"
#include "platform/media/WavFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using fuzz::check;

const QString& folder() {
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/ovrin-fuzz-XXXXXX")
                                                                        : QDir::tempPath() + QStringLiteral("/ovrin-fuzz-XXXXXX"));
    static const QString path = dir.path();
    return path;
}

bool writeFile(const QString& path, QByteArrayView bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes.data(), bytes.size()) == bytes.size();
}

void readWav(QByteArrayView bytes) {
    QByteArray copy = bytes.toByteArray();
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    const std::optional<platform::WavFile::Contents> contents = platform::WavFile::readHeader(buffer);
    const QString path = folder() + QStringLiteral("/in.wav");
    check(writeFile(path, bytes));
    platform::PcmFormat format;
    const std::optional<QByteArray> samples = platform::WavFile::readSamples(path, &format);
    if (contents) {
        check(contents->format.isValid());
        check(contents->dataOffset >= 12 && contents->dataOffset <= bytes.size());
        check(contents->dataBytes >= 0 && contents->dataOffset + contents->dataBytes <= bytes.size());
    }
    if (samples) {
        check(contents.has_value());
        check(format == contents->format);
        check(samples->size() <= contents->dataBytes);
    }
}

void readAmr(QByteArrayView bytes, bool withHeader) {
    const QString amr = folder() + QStringLiteral("/in.amr");
    const QString wav = folder() + QStringLiteral("/out.wav");
    QFile::remove(wav);
    check(writeFile(amr, withHeader ? QByteArray("#!AMR\n") + bytes.toByteArray() : bytes.toByteArray()));
    const bool converted = OVRINVoiceConverterzqv::ConvertAmrToWav(amr, wav);
    check(converted == QFile::exists(wav));
    if (!converted)
        return;
    platform::PcmFormat format;
    const std::optional<QByteArray> samples = platform::WavFile::readSamples(wav, &format);
    check(samples.has_value());
    check(format == platform::PcmFormat{});
    // One frame at least, whole frames of 160 samples only.
    check(!samples->isEmpty() && samples->size() % (OVRINVoiceConverterzqv::kSamplesPerFrame * 2) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const QByteArrayView rest(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    switch (data[0] % 3) {
    case 0:
        readWav(rest);
        break;
    case 1:
        readAmr(rest, true);
        break;
    default:
        readAmr(rest, false);
        break;
    }
    return 0;
}
