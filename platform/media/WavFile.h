#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>

namespace platform {

// The format of linear PCM sound.
struct PcmFormat {
    int sampleRate = 8000;
    int channels = 1;
    int bitsPerSample = 16;

    int bytesPerFrame() const { return channels * bitsPerSample / 8; }
    int bytesPerSecond() const { return sampleRate * bytesPerFrame(); }
    bool isValid() const { return sampleRate > 0 && channels > 0 && (bitsPerSample == 8 || bitsPerSample == 16); }
    bool operator==(const PcmFormat&) const = default;
};

// RIFF/WAVE files of linear PCM: reading the format and the sound, and writing a file
// whose size fields are filled in when it is finished.
class WavFile {
public:
    struct Contents {
        PcmFormat format;
        qint64 dataOffset = 0; // where the sound starts in the file
        qint64 dataBytes = 0;  // how many bytes of sound follow (cut to what the file holds)
        double durationSeconds() const {
            return format.bytesPerSecond() > 0 ? double(dataBytes) / format.bytesPerSecond() : 0;
        }
    };

    // The header of a PCM WAV file up to its "data" chunk; none when the file is not one.
    static std::optional<Contents> readHeader(const QString& path);
    static std::optional<Contents> readHeader(QIODevice& device);
    // The whole sound of a PCM WAV file; none when it is not one.
    static std::optional<QByteArray> readSamples(const QString& path, PcmFormat* format = nullptr);
    // A complete file in one go.
    static bool write(const QString& path, const PcmFormat& format, const QByteArray& samples);

    // The 44-byte header of a canonical file holding `dataBytes` of sound.
    static QByteArray header(const PcmFormat& format, qint64 dataBytes);
};

// Writes a WAV file as the sound arrives: a header with empty sizes first, the sound,
// then the sizes when it is finished. The file only becomes whole with finish().
class WavWriter {
public:
    WavWriter(const QString& path, const PcmFormat& format);
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    // Creates (replacing) the file; false when it cannot be written.
    bool open();
    bool append(const QByteArray& samples);
    // Fills the sizes in and closes; false when the file could not be completed.
    bool finish();
    qint64 dataBytes() const { return m_dataBytes; }
    const PcmFormat& format() const { return m_format; }

private:
    QFile m_file;
    PcmFormat m_format;
    qint64 m_dataBytes = 0;
    bool m_failed = false;
};

} // namespace platform
