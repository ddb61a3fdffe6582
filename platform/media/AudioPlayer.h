#pragma once

#include "platform/media/WavFile.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <chrono>
#include <memory>

class QTimer;

namespace platform {

class MediaSoundOutput;

// Plays a sound file once, as the phone's audio player does: through the default speaker
// (Qt Multimedia), or, on a machine without one, silently at the pace of the sound, so that
// the end of the playback comes when it would have been heard. A linear PCM WAV file is read
// as it is; a compressed one (MP3, AAC, Ogg) is decoded whole by the media engine first,
// while create() waits. Main thread only.
class AudioPlayer : public QObject {
    Q_OBJECT
public:
    // The longest compressed sound decoded (its PCM is held in memory), and how long the
    // decoding may take.
    static constexpr double kMaxDecodedSeconds = 10 * 60;
    static constexpr std::chrono::milliseconds kDecodeTimeout{20000};

    // A player of the file; none (and the reason) when it is no sound the player reads.
    static std::unique_ptr<AudioPlayer> create(const QString& path, QString* error = nullptr);
    ~AudioPlayer() override;

    QString path() const { return m_path; }
    double duration() const;
    double currentTime() const;
    bool isPlaying() const { return m_playing; }

    // Readies the output; false when there is none.
    bool prepareToPlay();
    bool play();
    // Stops where it is; play() goes on from there.
    void pause();
    // Stops and goes back to the start; no end of playback is reported.
    void stop();

signals:
    // The sound played to its end.
    void finishedPlaying(bool success);

private:
    AudioPlayer(const QString& path, const PcmFormat& format, QByteArray samples);
    void finishNaturally();
    qint64 playedBytes() const;

    QString m_path;
    PcmFormat m_format;
    QByteArray m_samples;
    QBuffer m_buffer;
    std::unique_ptr<MediaSoundOutput> m_sink;
    bool m_silent = false;
    bool m_prepared = false;
    bool m_playing = false;
    // The silent output: bytes played before the current stretch, and its clock.
    qint64 m_silentOffset = 0;
    QElapsedTimer m_silentClock;
    QTimer* m_silentEnd = nullptr;
};

} // namespace platform
