#include "platform/rtc/RtcMediaPipelines.h"

#include "platform/core/LoadableModule.h"
#include "platform/core/Log.h"
#include "platform/rtc/RtcMediaModule.h"

#include <QMetaObject>

#include <chrono>

namespace platform::rtc {
namespace {

const QString kRtcLogCategory = QStringLiteral("rtc");

} // namespace

RtcMediaModule* rtcMediaModule() {
    return sharedModule<RtcMediaModule>({.file = "libovrin_rtc_media.so",
                                         .builtAt = OVRIN_RTC_MEDIA_MODULE,
                                         .entry = "ovrinRtcMediaModule",
                                         .area = "rtc",
                                         .missing = "the media module cannot be loaded; rooms play nothing."});
}

bool ensureGStreamer(QString* error) {
    RtcMediaModule* module = rtcMediaModule();
    if (!module) {
        if (error)
            *error = QStringLiteral("the media module cannot be loaded");
        return false;
    }
    return module->start(error);
}

// ---- player ---------------------------------------------------------------------------

RtcPlayer::RtcPlayer(QString streamId, RtcAudioOutput output, Callbacks callbacks)
    : m_streamId(std::move(streamId)),
      m_output(output),
      m_callbacks(std::make_shared<Callbacks>(std::move(callbacks))),
      m_guard(std::make_unique<QObject>()),
      m_decoded(std::make_shared<std::atomic<qint64>>(0)) {}

RtcPlayer::~RtcPlayer() {
    // The pipelines stop before the guard goes: what they queued for the main thread and
    // has not run yet goes with the guard.
    m_video.reset();
    m_audio.reset();
    m_guard.reset();
}

void RtcPlayer::pushAudio(QByteArrayView pcm) {
    ++m_audioPackets;
    m_receivedBytes += pcm.size();
    m_audioBytes += pcm.size();
    if (!m_audio && !m_audioRefused)
        startAudio();
    if (m_audio)
        m_audio->push(pcm);
}

void RtcPlayer::pushVideo(QByteArrayView jpeg) {
    ++m_videoPackets;
    m_receivedBytes += jpeg.size();
    if (!m_video)
        startVideo();
    if (m_video)
        m_video->push(jpeg);
}

void RtcPlayer::startAudio() {
    if (!ensureGStreamer())
        return;
    QObject* guard = m_guard.get();
    std::shared_ptr<Callbacks> callbacks = m_callbacks;
    QString error;
    m_audio = rtcMediaModule()->playSound(
        m_output,
        [guard, callbacks](double level) {
            QMetaObject::invokeMethod(
                guard,
                [callbacks, level] {
                    if (callbacks->level)
                        callbacks->level(level);
                },
                Qt::QueuedConnection);
        },
        [](const QString& warning) { Log::warn(kRtcLogCategory, warning); }, &error);
    if (!m_audio) {
        Log::warn(kRtcLogCategory, QStringLiteral("the sound of %1 cannot play: %2").arg(m_streamId, error));
        m_audioRefused = true;
    }
}

void RtcPlayer::startVideo() {
    if (!ensureGStreamer())
        return;
    QObject* guard = m_guard.get();
    std::shared_ptr<Callbacks> callbacks = m_callbacks;
    std::shared_ptr<std::atomic<qint64>> decoded = m_decoded;
    // The last picture size, on the decoder's thread only.
    auto lastSize = std::make_shared<QSize>();
    QString error;
    m_video = rtcMediaModule()->decodePictures(
        [guard, callbacks, decoded, lastSize](const QImage& frame) {
            const QSize size = frame.size();
            decoded->fetch_add(1);
            if (size != *lastSize) {
                *lastSize = size;
                QMetaObject::invokeMethod(
                    guard,
                    [callbacks, size] {
                        if (callbacks->videoSize)
                            callbacks->videoSize(size);
                    },
                    Qt::QueuedConnection);
            }
            if (callbacks->frame)
                callbacks->frame(frame, RtcVideoFrameParam{size, std::chrono::steady_clock::now()});
        },
        &error);
    if (!m_video)
        Log::warn(kRtcLogCategory, QStringLiteral("the pictures of %1 cannot play: %2").arg(m_streamId, error));
}

// ---- publisher ------------------------------------------------------------------------

RtcPublisher::RtcPublisher(const RtcMediaOptions& options, std::function<void(const QByteArray& pcm)> block)
    : m_options(options), m_block(std::move(block)), m_guard(std::make_unique<QObject>()) {}

RtcPublisher::~RtcPublisher() {
    m_pipeline.reset();
    m_guard.reset();
}

bool RtcPublisher::start(QString* error) {
    if (m_pipeline)
        return true;
    if (!ensureGStreamer(error))
        return false;
    QObject* guard = m_guard.get();
    std::function<void(const QByteArray&)>* block = &m_block;
    m_pipeline = rtcMediaModule()->captureSound(
        m_options, m_muted,
        [guard, block](const QByteArray& pcm) {
            QMetaObject::invokeMethod(
                guard,
                [block, pcm] {
                    if (*block)
                        (*block)(pcm);
                },
                Qt::QueuedConnection);
        },
        error);
    return m_pipeline != nullptr;
}

void RtcPublisher::setMuted(bool muted) {
    m_muted = muted;
    if (m_pipeline)
        m_pipeline->setMuted(muted);
}

} // namespace platform::rtc
