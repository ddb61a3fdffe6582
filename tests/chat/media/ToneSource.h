#pragma once

#include "platform/media/WavFile.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QIODevice>
#include <QtEndian>
#include <cmath>

namespace chattest {

// A sine tone as 16-bit PCM samples.
inline QByteArray toneSamples(int sampleRate, double seconds, double frequency = 440, double amplitude = 0.5) {
    const qint64 count = qint64(std::llround(sampleRate * seconds));
    QByteArray bytes(count * 2, Qt::Uninitialized);
    for (qint64 i = 0; i < count; ++i)
        qToLittleEndian<qint16>(qint16(std::lround(32767 * amplitude * std::sin(2 * M_PI * frequency * double(i) / sampleRate))),
                                bytes.data() + 2 * i);
    return bytes;
}

// A microphone that hears a tone: it gives the samples of the time passed since it opened.
class ToneSource : public QIODevice {
public:
    explicit ToneSource(const platform::PcmFormat& format) : m_format(format) {
        open(QIODevice::ReadOnly);
        m_clock.start();
    }
    qint64 bytesAvailable() const override { return due() - m_given + QIODevice::bytesAvailable(); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 bytes = qMin(maxSize, due() - m_given) & ~qint64(1);
        for (qint64 i = 0; i < bytes / 2; ++i) {
            const qint64 sample = m_given / 2 + i;
            qToLittleEndian<qint16>(qint16(12000 * std::sin(2 * M_PI * 440 * double(sample) / m_format.sampleRate)), data + 2 * i);
        }
        m_given += bytes;
        return bytes;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 due() const { return m_clock.elapsed() * m_format.bytesPerSecond() / 1000 & ~qint64(1); }

    platform::PcmFormat m_format;
    QElapsedTimer m_clock;
    qint64 m_given = 0;
};

} // namespace chattest
