#include "platform/media/WavFile.h"

#include <QSaveFile>
#include <QtEndian>

namespace platform {
namespace {

constexpr int kWavHeaderBytes = 44;
constexpr quint16 kPcmFormatTag = 1;
constexpr quint16 kExtensibleFormatTag = 0xFFFE;

quint32 wavLe32(const char* p) { return qFromLittleEndian<quint32>(p); }
quint16 wavLe16(const char* p) { return qFromLittleEndian<quint16>(p); }

void wavPut32(QByteArray& out, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}
void wavPut16(QByteArray& out, quint16 value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

} // namespace

std::optional<WavFile::Contents> WavFile::readHeader(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return readHeader(file);
}

std::optional<WavFile::Contents> WavFile::readHeader(QIODevice& device) {
    const QByteArray riff = device.read(12);
    if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return std::nullopt;
    Contents contents;
    bool haveFormat = false;
    while (true) {
        const QByteArray chunk = device.read(8);
        if (chunk.size() != 8)
            return std::nullopt;
        const QByteArray id = chunk.left(4);
        const quint32 size = wavLe32(chunk.constData() + 4);
        if (id == "fmt ") {
            if (size < 16 || size > 4096)
                return std::nullopt;
            const QByteArray body = device.read(size);
            if (body.size() != qsizetype(size))
                return std::nullopt;
            const quint16 tag = wavLe16(body.constData());
            if (tag != kPcmFormatTag && tag != kExtensibleFormatTag)
                return std::nullopt;
            contents.format.channels = wavLe16(body.constData() + 2);
            contents.format.sampleRate = int(wavLe32(body.constData() + 4));
            contents.format.bitsPerSample = wavLe16(body.constData() + 14);
            if (!contents.format.isValid())
                return std::nullopt;
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                return std::nullopt;
            contents.dataOffset = device.pos();
            const qint64 left = device.size() - contents.dataOffset;
            // A file whose sizes were never filled in holds what is there.
            contents.dataBytes = (size == 0 || size == 0xFFFFFFFFu) ? left : qMin<qint64>(size, left);
            contents.dataBytes -= contents.dataBytes % contents.format.bytesPerFrame();
            return contents;
        } else if (!device.skip(size + (size & 1))) {
            return std::nullopt;
        }
        if (size & 1 && id == "fmt ")
            device.skip(1);
    }
}

std::optional<QByteArray> WavFile::readSamples(const QString& path, PcmFormat* format) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::optional<Contents> contents = readHeader(file);
    if (!contents || !file.seek(contents->dataOffset))
        return std::nullopt;
    if (format)
        *format = contents->format;
    return file.read(contents->dataBytes);
}

QByteArray WavFile::header(const PcmFormat& format, qint64 dataBytes) {
    QByteArray out;
    out.reserve(kWavHeaderBytes);
    out.append("RIFF");
    wavPut32(out, quint32(qMin<qint64>(dataBytes + 36, 0xFFFFFFFFll)));
    out.append("WAVEfmt ");
    wavPut32(out, 16);
    wavPut16(out, kPcmFormatTag);
    wavPut16(out, quint16(format.channels));
    wavPut32(out, quint32(format.sampleRate));
    wavPut32(out, quint32(format.bytesPerSecond()));
    wavPut16(out, quint16(format.bytesPerFrame()));
    wavPut16(out, quint16(format.bitsPerSample));
    out.append("data");
    wavPut32(out, quint32(qMin<qint64>(dataBytes, 0xFFFFFFFFll)));
    return out;
}

bool WavFile::write(const QString& path, const PcmFormat& format, const QByteArray& samples) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(header(format, samples.size()));
    file.write(samples);
    return file.commit();
}

WavWriter::WavWriter(const QString& path, const PcmFormat& format) : m_file(path), m_format(format) {}

WavWriter::~WavWriter() {
    if (m_file.isOpen())
        finish();
}

bool WavWriter::open() {
    m_dataBytes = 0;
    m_failed = !m_file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (!m_failed)
        m_failed = m_file.write(WavFile::header(m_format, 0)) != kWavHeaderBytes;
    return !m_failed;
}

bool WavWriter::append(const QByteArray& samples) {
    if (m_failed || !m_file.isOpen())
        return false;
    if (m_file.write(samples) != samples.size()) {
        m_failed = true;
        return false;
    }
    m_dataBytes += samples.size();
    return true;
}

bool WavWriter::finish() {
    if (!m_file.isOpen())
        return false;
    bool ok = !m_failed && m_file.seek(0) && m_file.write(WavFile::header(m_format, m_dataBytes)) == kWavHeaderBytes;
    ok = m_file.flush() && ok;
    m_file.close();
    return ok;
}

} // namespace platform
