#pragma once

// The media behind the engine: one player per remote stream it plays (the stream's sound
// to the output with its level measured on the way, its pictures decoded for the custom
// renderer) and one publisher of the engine's own sound. Their pipelines are the media
// module's (RtcMediaModule.h).

#include "platform/rtc/RtcMediaOptions.h"
#include "platform/rtc/RtcTypes.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

namespace platform::rtc {

class RtcMediaFeed;
class RtcSoundCapture;

// Loads the media module and starts its framework once for the process; false (and why)
// when either cannot.
bool ensureGStreamer(QString* error = nullptr);

// Plays one remote stream. Media is pushed in from the main thread as it arrives.
class RtcPlayer {
public:
    struct Callbacks {
        // Each decoded picture, on the player's media thread.
        std::function<void(const QImage& frame, const RtcVideoFrameParam& param)> frame;
        // The picture size, on the main thread: first and after every change.
        std::function<void(const QSize& size)> videoSize;
        // The sound's level (0..100) about ten times a second, on the main thread.
        std::function<void(double level)> level;
    };

    // Made on the main thread; main-thread callbacks end with the player.
    RtcPlayer(QString streamId, RtcAudioOutput output, Callbacks callbacks);
    // Stops both pipelines; no callback runs afterwards.
    ~RtcPlayer();
    RtcPlayer(const RtcPlayer&) = delete;
    RtcPlayer& operator=(const RtcPlayer&) = delete;

    const QString& streamId() const { return m_streamId; }
    void pushAudio(QByteArrayView pcm);
    void pushVideo(QByteArrayView jpeg);

    qint64 receivedBytes() const { return m_receivedBytes; }
    qint64 audioBytes() const { return m_audioBytes; }
    qint64 audioPackets() const { return m_audioPackets; }
    qint64 videoPackets() const { return m_videoPackets; }
    qint64 decodedFrames() const { return m_decoded->load(); }

private:
    void startAudio();
    void startVideo();

    QString m_streamId;
    RtcAudioOutput m_output;
    std::shared_ptr<Callbacks> m_callbacks;
    // Queued callbacks are delivered to it; it goes before the callbacks do.
    std::unique_ptr<QObject> m_guard;
    std::unique_ptr<RtcMediaFeed> m_audio;
    std::unique_ptr<RtcMediaFeed> m_video;
    qint64 m_receivedBytes = 0;
    qint64 m_audioBytes = 0;
    qint64 m_audioPackets = 0;
    // A sound output the system refused is not asked again for every packet.
    bool m_audioRefused = false;
    qint64 m_videoPackets = 0;
    std::shared_ptr<std::atomic<qint64>> m_decoded;
};

// Captures the engine's own sound as 20 ms blocks of the wire's PCM.
class RtcPublisher {
public:
    // `block` runs on the main thread for every captured block while the publisher lives.
    RtcPublisher(const RtcMediaOptions& options, std::function<void(const QByteArray& pcm)> block);
    ~RtcPublisher();
    RtcPublisher(const RtcPublisher&) = delete;
    RtcPublisher& operator=(const RtcPublisher&) = delete;

    // False when the source could not start.
    bool start(QString* error = nullptr);
    // Muted, the publisher sends silence.
    void setMuted(bool muted);
    bool isMuted() const { return m_muted; }

private:
    RtcMediaOptions m_options;
    std::function<void(const QByteArray&)> m_block;
    std::unique_ptr<QObject> m_guard;
    std::unique_ptr<RtcSoundCapture> m_pipeline;
    bool m_muted = false;
};

} // namespace platform::rtc
