/*
 * Holds a whole sound in memory as PCM and plays it from a buffer, through a sink when the media
 * module opens one, otherwise against a clock and a single-shot timer. play() prepares the output
 * on first use, and both ways end in finishNaturally(). playedBytes() hides which output runs, so
 * times come from byte counts.
 */
#include "platform/media/AudioPlayer.h"

#include "platform/media/MediaModule.h"

#include <QFileInfo>
#include <QTimer>
#include <algorithm>
#include <chrono>

namespace platform {

std::unique_ptr<AudioPlayer> AudioPlayer::create(const QString& path, QString* error) {
    PcmFormat format;
    std::optional<QByteArray> samples = WavFile::readSamples(path, &format);
    // A file whose WAV header reads but whose samples do not is refused without trying the
    // decoder. Testing isFile() first keeps a missing path from loading the media module.
    if (!samples && !WavFile::readHeader(path)) {
        MediaModule* media = QFileInfo(path).isFile() ? mediaModule() : nullptr;
        if (media)
            samples = media->decodeSound(path, &format, kMaxDecodedSeconds, kDecodeTimeout);
    }
    if (!samples) {
        if (error)
            *error = QStringLiteral("not a sound file the player reads");
        return nullptr;
    }
    return std::unique_ptr<AudioPlayer>(new AudioPlayer(path, format, std::move(*samples)));
}

AudioPlayer::AudioPlayer(const QString& path, const PcmFormat& format, QByteArray samples)
    : m_path(path), m_format(format), m_samples(std::move(samples)) {
    // QBuffer refers to m_samples without copying it, so the array must outlive the buffer's use.
    m_buffer.setBuffer(&m_samples);
}

AudioPlayer::~AudioPlayer() {
    if (m_sink)
        m_sink->stop();
}

double AudioPlayer::duration() const {
    return m_format.bytesPerSecond() > 0 ? double(m_samples.size()) / m_format.bytesPerSecond() : 0;
}

qint64 AudioPlayer::playedBytes() const {
    if (m_silent) {
        qint64 bytes = m_silentOffset;
        // At 176400 bytes a second, 500 ms add 88200 bytes. The clock can run past the end before
        // the timer fires, hence the cap below.
        if (m_playing)
            bytes += m_silentClock.elapsed() * m_format.bytesPerSecond() / 1000;
        return qMin<qint64>(bytes, m_samples.size());
    }
    return m_sink ? qMin<qint64>(m_sink->processedUSecs() * m_format.bytesPerSecond() / 1000000, m_samples.size()) : 0;
}

double AudioPlayer::currentTime() const {
    return m_format.bytesPerSecond() > 0 ? double(playedBytes()) / m_format.bytesPerSecond() : 0;
}

bool AudioPlayer::prepareToPlay() {
    if (m_prepared)
        return true;
    if (MediaModule* media = mediaModule()) {
        m_sink = media->openSoundOutput(m_format, [this] {
            // An output may also fall idle with samples left, so the end needs an exhausted buffer
            // too.
            if (m_playing && m_buffer.atEnd())
                finishNaturally();
        });
    }
    if (!m_sink) {
        m_silent = true;
        m_silentEnd = new QTimer(this);
        m_silentEnd->setSingleShot(true);
        connect(m_silentEnd, &QTimer::timeout, this, &AudioPlayer::finishNaturally);
    }
    m_buffer.open(QIODevice::ReadOnly);
    m_prepared = true;
    return true;
}

bool AudioPlayer::play() {
    if (m_playing)
        return true;
    if (!prepareToPlay())
        return false;
    m_playing = true;
    if (m_silent) {
        m_silentClock.start();
        const std::chrono::milliseconds left{(m_samples.size() - m_silentOffset) * 1000 / qMax(1, m_format.bytesPerSecond())};
        m_silentEnd->start(std::max(left, std::chrono::milliseconds::zero()));
        return true;
    }
    if (m_sink->isSuspended())
        m_sink->resume();
    else
        m_sink->start(&m_buffer);
    return true;
}

void AudioPlayer::pause() {
    if (!m_playing)
        return;
    if (m_silent) {
        // Taken while m_playing is still true: playedBytes() adds the current stretch only then,
        // and clearing the flag first would lose it.
        m_silentOffset = playedBytes();
        m_silentEnd->stop();
    } else {
        m_sink->suspend();
    }
    m_playing = false;
}

void AudioPlayer::stop() {
    // Cleared first, so an idle callback or timeout arriving from here on is ignored by
    // finishNaturally().
    m_playing = false;
    m_silentOffset = 0;
    if (m_silentEnd)
        m_silentEnd->stop();
    if (m_sink)
        m_sink->stop();
    m_buffer.seek(0);
}

void AudioPlayer::finishNaturally() {
    if (!m_playing)
        return;
    m_playing = false;
    if (m_silent)
        m_silentOffset = m_samples.size();
    else
        m_sink->stop();
    emit finishedPlaying(true);
}

} // namespace platform
