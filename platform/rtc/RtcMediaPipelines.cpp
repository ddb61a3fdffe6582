#include "platform/rtc/RtcMediaPipelines.h"

#include "platform/core/Log.h"
#include "platform/rtc/RtcWire.h"

#include <QMetaObject>

#include <algorithm>
#include <cmath>
#include <mutex>

#include <gst/app/gstappsink.h>
#include <gst/app/gstappsrc.h>
#include <gst/gst.h>
#include <gst/video/video-info.h>

namespace platform::rtc {
namespace {

const QString kRtcLogCategory = QStringLiteral("rtc");

// Loudness in dB below which a stream counts as silent: the 0 of the 0..100 level scale.
constexpr double kSilenceDb = -60.0;
// Level reports per second of a playing stream's sound.
constexpr guint64 kLevelIntervalNs = 100 * GST_MSECOND;

QString audioCapsText() {
    return QStringLiteral("audio/x-raw,format=S16LE,rate=%1,channels=%2,layout=interleaved")
        .arg(wire::kAudioRate)
        .arg(wire::kAudioChannels);
}

// The parsed pipeline, or null with the parser's reason in the log.
GstElement* launchPipeline(const QString& description) {
    GError* failure = nullptr;
    GstElement* pipeline = gst_parse_launch(description.toUtf8().constData(), &failure);
    if (failure) {
        Log::error(kRtcLogCategory, QStringLiteral("pipeline refused: %1").arg(QString::fromUtf8(failure->message)));
        g_error_free(failure);
        if (pipeline)
            gst_object_unref(pipeline);
        return nullptr;
    }
    return pipeline;
}

bool playPipeline(GstElement* pipeline) {
    return gst_element_set_state(pipeline, GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE;
}

// The level element reports the loudness per channel in dB; the engine's scale is 0
// (at or below kSilenceDb) to 100 (full scale).
double levelFromMessage(GstMessage* message) {
    const GstStructure* structure = gst_message_get_structure(message);
    if (!structure || !gst_structure_has_name(structure, "level"))
        return -1;
    const GValue* rms = gst_structure_get_value(structure, "rms");
    if (!rms || !G_VALUE_HOLDS_BOXED(rms))
        return -1;
    // The element still reports its channels as a value array.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    const auto* channels = static_cast<const GValueArray*>(g_value_get_boxed(rms));
    if (!channels || channels->n_values == 0)
        return -1;
    double sum = 0;
    for (guint i = 0; i < channels->n_values; ++i)
        sum += g_value_get_double(g_value_array_get_nth(const_cast<GValueArray*>(channels), i));
#pragma GCC diagnostic pop
    const double db = sum / channels->n_values;
    if (!std::isfinite(db))
        return 0;
    return std::clamp((db - kSilenceDb) / -kSilenceDb * 100.0, 0.0, 100.0);
}

} // namespace

bool ensureGStreamer(QString* error) {
    static std::once_flag once;
    static bool ready = false;
    static QString reason;
    std::call_once(once, [] {
        GError* failure = nullptr;
        ready = gst_init_check(nullptr, nullptr, &failure);
        if (failure) {
            reason = QString::fromUtf8(failure->message);
            g_error_free(failure);
        }
    });
    if (!ready && error)
        *error = reason;
    return ready;
}

// ---- player ---------------------------------------------------------------------------

struct RtcPlayer::Pipeline {
    GstElement* pipeline = nullptr;
    GstElement* source = nullptr;
    // What the media thread reaches: kept alive by the pipeline until it is stopped.
    struct Shared {
        QObject* guard = nullptr;
        std::shared_ptr<Callbacks> callbacks;
        std::shared_ptr<std::atomic<qint64>> decoded;
        QSize lastSize; // media thread only
    };
    Shared* shared = nullptr;

    ~Pipeline() {
        if (pipeline) {
            // Joins the media threads: no callback of this pipeline runs after this line.
            gst_element_set_state(pipeline, GST_STATE_NULL);
            if (GstBus* bus = gst_element_get_bus(pipeline)) {
                gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
                gst_object_unref(bus);
            }
        }
        if (source)
            gst_object_unref(source);
        if (pipeline)
            gst_object_unref(pipeline);
        delete shared;
    }

    void push(QByteArrayView bytes) const {
        if (!source)
            return;
        GstBuffer* buffer = gst_buffer_new_allocate(nullptr, gsize(bytes.size()), nullptr);
        gst_buffer_fill(buffer, 0, bytes.data(), gsize(bytes.size()));
        gst_app_src_push_buffer(GST_APP_SRC(source), buffer); // takes the buffer
    }
};

RtcPlayer::RtcPlayer(QString streamId, RtcAudioOutput output, Callbacks callbacks)
    : m_streamId(std::move(streamId)),
      m_output(output),
      m_callbacks(std::make_shared<Callbacks>(std::move(callbacks))),
      m_guard(std::make_unique<QObject>()),
      m_decoded(std::make_shared<std::atomic<qint64>>(0)) {}

RtcPlayer::~RtcPlayer() {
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
    // The system's sound server or device as the platform finds it (a bin, without the
    // base sink's properties); a live source does not wait for it to preroll.
    const QString sink = m_output == RtcAudioOutput::None ? QStringLiteral("fakesink sync=false async=false")
                                                          : QStringLiteral("autoaudiosink");
    const QString description =
        QStringLiteral("appsrc name=source is-live=true format=time do-timestamp=true caps=\"%1\" "
                       "! queue max-size-time=300000000 leaky=downstream ! audioconvert "
                       "! level interval=%2 post-messages=true ! audioconvert ! audioresample ! %3")
            .arg(audioCapsText())
            .arg(kLevelIntervalNs)
            .arg(sink);
    auto pipeline = std::make_unique<Pipeline>();
    pipeline->pipeline = launchPipeline(description);
    if (!pipeline->pipeline) {
        m_audioRefused = true;
        return;
    }
    pipeline->source = gst_bin_get_by_name(GST_BIN(pipeline->pipeline), "source");
    pipeline->shared = new Pipeline::Shared{m_guard.get(), m_callbacks, m_decoded, {}};
    GstBus* bus = gst_element_get_bus(pipeline->pipeline);
    gst_bus_set_sync_handler(
        bus,
        [](GstBus*, GstMessage* message, gpointer data) -> GstBusSyncReply {
            auto* shared = static_cast<Pipeline::Shared*>(data);
            if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ELEMENT) {
                const double level = levelFromMessage(message);
                if (level >= 0) {
                    std::shared_ptr<Callbacks> callbacks = shared->callbacks;
                    QMetaObject::invokeMethod(
                        shared->guard,
                        [callbacks, level] {
                            if (callbacks->level)
                                callbacks->level(level);
                        },
                        Qt::QueuedConnection);
                }
            } else if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
                GError* failure = nullptr;
                gst_message_parse_error(message, &failure, nullptr);
                Log::warn(kRtcLogCategory, QStringLiteral("sound output: %1")
                                               .arg(failure ? QString::fromUtf8(failure->message) : QString()));
                if (failure)
                    g_error_free(failure);
            }
            gst_message_unref(message);
            return GST_BUS_DROP;
        },
        pipeline->shared, nullptr);
    gst_object_unref(bus);
    if (!playPipeline(pipeline->pipeline)) {
        Log::warn(kRtcLogCategory, QStringLiteral("the sound of %1 cannot play").arg(m_streamId));
        m_audioRefused = true;
        return;
    }
    m_audio = std::move(pipeline);
}

void RtcPlayer::startVideo() {
    if (!ensureGStreamer())
        return;
    const QString description = QStringLiteral(
        "appsrc name=source is-live=true format=time do-timestamp=true caps=\"image/jpeg,framerate=0/1\" "
        "! jpegdec ! videoconvert ! video/x-raw,format=BGRx "
        "! appsink name=sink sync=false async=false max-buffers=2 drop=true");
    auto pipeline = std::make_unique<Pipeline>();
    pipeline->pipeline = launchPipeline(description);
    if (!pipeline->pipeline)
        return;
    pipeline->source = gst_bin_get_by_name(GST_BIN(pipeline->pipeline), "source");
    pipeline->shared = new Pipeline::Shared{m_guard.get(), m_callbacks, m_decoded, {}};
    GstElement* sink = gst_bin_get_by_name(GST_BIN(pipeline->pipeline), "sink");
    GstAppSinkCallbacks sinkCallbacks{};
    sinkCallbacks.new_sample = [](GstAppSink* appSink, gpointer data) -> GstFlowReturn {
        auto* shared = static_cast<Pipeline::Shared*>(data);
        GstSample* sample = gst_app_sink_pull_sample(appSink);
        if (!sample)
            return GST_FLOW_OK;
        GstVideoInfo info;
        GstBuffer* buffer = gst_sample_get_buffer(sample);
        GstMapInfo map;
        if (gst_video_info_from_caps(&info, gst_sample_get_caps(sample)) && buffer
            && gst_buffer_map(buffer, &map, GST_MAP_READ)) {
            const QSize size(GST_VIDEO_INFO_WIDTH(&info), GST_VIDEO_INFO_HEIGHT(&info));
            const QImage frame = QImage(map.data, size.width(), size.height(),
                                        GST_VIDEO_INFO_PLANE_STRIDE(&info, 0), QImage::Format_RGB32)
                                     .copy();
            gst_buffer_unmap(buffer, &map);
            shared->decoded->fetch_add(1);
            std::shared_ptr<Callbacks> callbacks = shared->callbacks;
            if (size != shared->lastSize) {
                shared->lastSize = size;
                QMetaObject::invokeMethod(
                    shared->guard,
                    [callbacks, size] {
                        if (callbacks->videoSize)
                            callbacks->videoSize(size);
                    },
                    Qt::QueuedConnection);
            }
            if (callbacks->frame)
                callbacks->frame(frame, RtcVideoFrameParam{size, std::chrono::steady_clock::now()});
        }
        gst_sample_unref(sample);
        return GST_FLOW_OK;
    };
    gst_app_sink_set_callbacks(GST_APP_SINK(sink), &sinkCallbacks, pipeline->shared, nullptr);
    gst_object_unref(sink);
    if (!playPipeline(pipeline->pipeline)) {
        Log::warn(kRtcLogCategory, QStringLiteral("the pictures of %1 cannot play").arg(m_streamId));
        return;
    }
    m_video = std::move(pipeline);
}

// ---- publisher ------------------------------------------------------------------------

struct RtcPublisher::Pipeline {
    GstElement* pipeline = nullptr;
    GstElement* volume = nullptr;
    struct Shared {
        QObject* guard = nullptr;
        std::function<void(const QByteArray&)>* block = nullptr;
    };
    Shared* shared = nullptr;

    ~Pipeline() {
        if (pipeline)
            gst_element_set_state(pipeline, GST_STATE_NULL);
        if (volume)
            gst_object_unref(volume);
        if (pipeline)
            gst_object_unref(pipeline);
        delete shared;
    }
};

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
    const QString source =
        m_options.input == RtcAudioInput::GeneratedTone
            ? QStringLiteral("audiotestsrc is-live=true wave=sine freq=%1 volume=%2 samplesperbuffer=%3")
                  .arg(m_options.toneFrequency)
                  .arg(m_options.toneVolume)
                  .arg(wire::kAudioBlockSamples)
            : QStringLiteral("autoaudiosrc");
    const QString description = QStringLiteral("%1 ! audioconvert ! audioresample ! %2 ! volume name=volume "
                                               "! appsink name=sink sync=false async=false max-buffers=50 drop=true")
                                    .arg(source, audioCapsText());
    auto pipeline = std::make_unique<Pipeline>();
    pipeline->pipeline = launchPipeline(description);
    if (!pipeline->pipeline) {
        if (error)
            *error = QStringLiteral("no sound source");
        return false;
    }
    pipeline->volume = gst_bin_get_by_name(GST_BIN(pipeline->pipeline), "volume");
    g_object_set(pipeline->volume, "mute", gboolean(m_muted), nullptr);
    pipeline->shared = new Pipeline::Shared{m_guard.get(), &m_block};
    GstElement* sink = gst_bin_get_by_name(GST_BIN(pipeline->pipeline), "sink");
    GstAppSinkCallbacks sinkCallbacks{};
    sinkCallbacks.new_sample = [](GstAppSink* appSink, gpointer data) -> GstFlowReturn {
        auto* shared = static_cast<Pipeline::Shared*>(data);
        GstSample* sample = gst_app_sink_pull_sample(appSink);
        if (!sample)
            return GST_FLOW_OK;
        GstBuffer* buffer = gst_sample_get_buffer(sample);
        GstMapInfo map;
        if (buffer && gst_buffer_map(buffer, &map, GST_MAP_READ)) {
            QByteArray pcm(reinterpret_cast<const char*>(map.data), qsizetype(map.size));
            gst_buffer_unmap(buffer, &map);
            std::function<void(const QByteArray&)>* block = shared->block;
            QMetaObject::invokeMethod(
                shared->guard,
                [block, pcm = std::move(pcm)] {
                    if (*block)
                        (*block)(pcm);
                },
                Qt::QueuedConnection);
        }
        gst_sample_unref(sample);
        return GST_FLOW_OK;
    };
    gst_app_sink_set_callbacks(GST_APP_SINK(sink), &sinkCallbacks, pipeline->shared, nullptr);
    gst_object_unref(sink);
    if (!playPipeline(pipeline->pipeline)) {
        if (error)
            *error = QStringLiteral("the sound source does not start");
        return false;
    }
    m_pipeline = std::move(pipeline);
    return true;
}

void RtcPublisher::setMuted(bool muted) {
    m_muted = muted;
    if (m_pipeline && m_pipeline->volume)
        g_object_set(m_pipeline->volume, "mute", gboolean(muted), nullptr);
}

} // namespace platform::rtc
