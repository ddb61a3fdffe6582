// The real-time engine's media module: its pipelines on GStreamer (see
// platform/rtc/RtcMediaModule.h).

#include "platform/rtc/RtcMediaModule.h"
#include "platform/rtc/RtcWire.h"

#include <QSize>

#include <algorithm>
#include <cmath>
#include <mutex>

#include <gst/app/gstappsink.h>
#include <gst/app/gstappsrc.h>
#include <gst/gst.h>
#include <gst/video/video-info.h>

namespace platform::rtc {
namespace {

// Loudness in dB below which a stream counts as silent: the 0 of the 0..100 level scale.
constexpr double kSilenceDb = -60.0;
// Level reports per second of a playing stream's sound.
constexpr guint64 kLevelIntervalNs = 100 * GST_MSECOND;

QString audioCapsText() {
    return QStringLiteral("audio/x-raw,format=S16LE,rate=%1,channels=%2,layout=interleaved")
        .arg(wire::kAudioRate)
        .arg(wire::kAudioChannels);
}

// The parsed pipeline, or null with the parser's reason.
GstElement* launchPipeline(const QString& description, QString* error) {
    GError* failure = nullptr;
    GstElement* pipeline = gst_parse_launch(description.toUtf8().constData(), &failure);
    if (failure) {
        if (error)
            *error = QStringLiteral("pipeline refused: %1").arg(QString::fromUtf8(failure->message));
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

// One pipeline with its element by name. stop() (and the end) set it to rest, which joins
// its media threads: an owner stops it before anything its callbacks reach goes.
class GstPipeline {
public:
    GstPipeline() = default;
    GstPipeline(const GstPipeline&) = delete;
    GstPipeline& operator=(const GstPipeline&) = delete;
    ~GstPipeline() {
        stop();
        if (m_named)
            gst_object_unref(m_named);
        if (m_pipeline)
            gst_object_unref(m_pipeline);
    }

    void stop() {
        if (!m_pipeline || m_stopped)
            return;
        m_stopped = true;
        gst_element_set_state(m_pipeline, GST_STATE_NULL);
        if (GstBus* bus = gst_element_get_bus(m_pipeline)) {
            gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
            gst_object_unref(bus);
        }
    }

    bool launch(const QString& description, const char* named, QString* error) {
        m_pipeline = launchPipeline(description, error);
        if (m_pipeline && named)
            m_named = gst_bin_get_by_name(GST_BIN(m_pipeline), named);
        return m_pipeline != nullptr;
    }
    GstElement* pipeline() const { return m_pipeline; }
    GstElement* named() const { return m_named; }

private:
    GstElement* m_pipeline = nullptr;
    GstElement* m_named = nullptr;
    bool m_stopped = false;
};

// Sets `sample` to run for every sample the pipeline's appsink "sink" receives.
template <typename Owner, void (Owner::*sample)(GstSample*)>
void followSink(GstElement* pipeline, Owner* owner) {
    GstElement* sink = gst_bin_get_by_name(GST_BIN(pipeline), "sink");
    GstAppSinkCallbacks callbacks{};
    callbacks.new_sample = [](GstAppSink* appSink, gpointer data) -> GstFlowReturn {
        if (GstSample* received = gst_app_sink_pull_sample(appSink)) {
            (static_cast<Owner*>(data)->*sample)(received);
            gst_sample_unref(received);
        }
        return GST_FLOW_OK;
    };
    gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, owner, nullptr);
    gst_object_unref(sink);
}

// A pipeline fed through its appsrc "source".
class GstFeed : public RtcMediaFeed {
public:
    void push(QByteArrayView bytes) override {
        GstElement* source = m_pipeline.named();
        if (!source)
            return;
        GstBuffer* buffer = gst_buffer_new_allocate(nullptr, gsize(bytes.size()), nullptr);
        gst_buffer_fill(buffer, 0, bytes.data(), gsize(bytes.size()));
        gst_app_src_push_buffer(GST_APP_SRC(source), buffer); // takes the buffer
    }

protected:
    // Stopped by each kind of feed's end, before the callbacks it holds go.
    GstPipeline m_pipeline;
};

class GstSoundOutput : public GstFeed {
public:
    GstSoundOutput(std::function<void(double)> level, std::function<void(const QString&)> warning)
        : m_level(std::move(level)), m_warning(std::move(warning)) {}
    ~GstSoundOutput() override { m_pipeline.stop(); }

    bool start(RtcAudioOutput output, QString* error) {
        // The system's sound server or device as the platform finds it (a bin, without the
        // base sink's properties); a live source does not wait for it to preroll.
        const QString sink = output == RtcAudioOutput::None ? QStringLiteral("fakesink sync=false async=false")
                                                            : QStringLiteral("autoaudiosink");
        const QString description =
            QStringLiteral("appsrc name=source is-live=true format=time do-timestamp=true caps=\"%1\" "
                           "! queue max-size-time=300000000 leaky=downstream ! audioconvert "
                           "! level interval=%2 post-messages=true ! audioconvert ! audioresample ! %3")
                .arg(audioCapsText())
                .arg(kLevelIntervalNs)
                .arg(sink);
        if (!m_pipeline.launch(description, "source", error))
            return false;
        GstBus* bus = gst_element_get_bus(m_pipeline.pipeline());
        gst_bus_set_sync_handler(
            bus,
            [](GstBus*, GstMessage* message, gpointer data) -> GstBusSyncReply {
                static_cast<GstSoundOutput*>(data)->busMessage(message);
                gst_message_unref(message);
                return GST_BUS_DROP;
            },
            this, nullptr);
        gst_object_unref(bus);
        if (!playPipeline(m_pipeline.pipeline())) {
            if (error)
                *error = QStringLiteral("the sound output does not start");
            return false;
        }
        return true;
    }

private:
    void busMessage(GstMessage* message) {
        if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ELEMENT) {
            const double level = levelFromMessage(message);
            if (level >= 0 && m_level)
                m_level(level);
        } else if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
            GError* failure = nullptr;
            gst_message_parse_error(message, &failure, nullptr);
            if (m_warning)
                m_warning(QStringLiteral("sound output: %1").arg(failure ? QString::fromUtf8(failure->message) : QString()));
            if (failure)
                g_error_free(failure);
        }
    }

    std::function<void(double)> m_level;
    std::function<void(const QString&)> m_warning;
};

class GstPictureDecoder : public GstFeed {
public:
    explicit GstPictureDecoder(std::function<void(const QImage&)> frame) : m_frame(std::move(frame)) {}
    ~GstPictureDecoder() override { m_pipeline.stop(); }

    bool start(QString* error) {
        const QString description = QStringLiteral(
            "appsrc name=source is-live=true format=time do-timestamp=true caps=\"image/jpeg,framerate=0/1\" "
            "! jpegdec ! videoconvert ! video/x-raw,format=BGRx "
            "! appsink name=sink sync=false async=false max-buffers=2 drop=true");
        if (!m_pipeline.launch(description, "source", error))
            return false;
        followSink<GstPictureDecoder, &GstPictureDecoder::sample>(m_pipeline.pipeline(), this);
        if (!playPipeline(m_pipeline.pipeline())) {
            if (error)
                *error = QStringLiteral("the picture decoder does not start");
            return false;
        }
        return true;
    }

private:
    // A decoded picture's buffer, mapped for reading, held while a picture shows it.
    struct HeldPicture {
        GstSample* sample = nullptr;
        GstBuffer* buffer = nullptr;
        GstMapInfo map{};
    };

    void sample(GstSample* received) {
        GstVideoInfo info;
        auto* held = new HeldPicture{gst_sample_ref(received), gst_sample_get_buffer(received)};
        if (!gst_video_info_from_caps(&info, gst_sample_get_caps(received)) || !held->buffer
            || !gst_buffer_map(held->buffer, &held->map, GST_MAP_READ)) {
            gst_sample_unref(held->sample);
            delete held;
            return;
        }
        // The picture reads the decoder's buffer itself, which goes back to the decoder's
        // pool when the last copy of the picture goes: no copy, and no new memory, for
        // every picture.
        const QImage frame(
            static_cast<const uchar*>(held->map.data), GST_VIDEO_INFO_WIDTH(&info), GST_VIDEO_INFO_HEIGHT(&info),
            GST_VIDEO_INFO_PLANE_STRIDE(&info, 0), QImage::Format_RGB32,
            [](void* data) {
                auto* picture = static_cast<HeldPicture*>(data);
                gst_buffer_unmap(picture->buffer, &picture->map);
                gst_sample_unref(picture->sample);
                delete picture;
            },
            held);
        if (m_frame)
            m_frame(frame);
    }

    std::function<void(const QImage&)> m_frame;
};

class GstSoundCapture : public RtcSoundCapture {
public:
    explicit GstSoundCapture(std::function<void(const QByteArray&)> block) : m_block(std::move(block)) {}
    ~GstSoundCapture() override { m_pipeline.stop(); }

    bool start(const RtcMediaOptions& options, bool muted, QString* error) {
        const QString source =
            options.input == RtcAudioInput::GeneratedTone
                ? QStringLiteral("audiotestsrc is-live=true wave=sine freq=%1 volume=%2 samplesperbuffer=%3")
                      .arg(options.toneFrequency)
                      .arg(options.toneVolume)
                      .arg(wire::kAudioBlockSamples)
                : QStringLiteral("autoaudiosrc");
        const QString description = QStringLiteral("%1 ! audioconvert ! audioresample ! %2 ! volume name=volume "
                                                   "! appsink name=sink sync=false async=false max-buffers=50 drop=true")
                                        .arg(source, audioCapsText());
        QString refused;
        if (!m_pipeline.launch(description, "volume", &refused)) {
            if (error)
                *error = QStringLiteral("no sound source (%1)").arg(refused);
            return false;
        }
        setMuted(muted);
        followSink<GstSoundCapture, &GstSoundCapture::sample>(m_pipeline.pipeline(), this);
        if (!playPipeline(m_pipeline.pipeline())) {
            if (error)
                *error = QStringLiteral("the sound source does not start");
            return false;
        }
        return true;
    }

    void setMuted(bool muted) override {
        if (GstElement* volume = m_pipeline.named())
            g_object_set(volume, "mute", gboolean(muted), nullptr);
    }

private:
    void sample(GstSample* received) {
        GstBuffer* buffer = gst_sample_get_buffer(received);
        GstMapInfo map;
        if (!buffer || !gst_buffer_map(buffer, &map, GST_MAP_READ))
            return;
        const QByteArray pcm(reinterpret_cast<const char*>(map.data), qsizetype(map.size));
        gst_buffer_unmap(buffer, &map);
        if (m_block)
            m_block(pcm);
    }

    GstPipeline m_pipeline;
    std::function<void(const QByteArray&)> m_block;
};

class GstMediaModule : public RtcMediaModule {
public:
    bool start(QString* error) override {
        std::call_once(m_once, [this] {
            GError* failure = nullptr;
            m_ready = gst_init_check(nullptr, nullptr, &failure);
            if (failure) {
                m_reason = QString::fromUtf8(failure->message);
                g_error_free(failure);
            }
        });
        if (!m_ready && error)
            *error = m_reason;
        return m_ready;
    }

    std::unique_ptr<RtcMediaFeed> playSound(RtcAudioOutput output, std::function<void(double)> level,
                                            std::function<void(const QString&)> warning, QString* error) override {
        if (!start(error))
            return nullptr;
        auto feed = std::make_unique<GstSoundOutput>(std::move(level), std::move(warning));
        if (!feed->start(output, error))
            return nullptr;
        return feed;
    }

    std::unique_ptr<RtcMediaFeed> decodePictures(std::function<void(const QImage&)> frame, QString* error) override {
        if (!start(error))
            return nullptr;
        auto feed = std::make_unique<GstPictureDecoder>(std::move(frame));
        if (!feed->start(error))
            return nullptr;
        return feed;
    }

    std::unique_ptr<RtcSoundCapture> captureSound(const RtcMediaOptions& options, bool muted,
                                                  std::function<void(const QByteArray&)> block,
                                                  QString* error) override {
        if (!start(error))
            return nullptr;
        auto capture = std::make_unique<GstSoundCapture>(std::move(block));
        if (!capture->start(options, muted, error))
            return nullptr;
        return capture;
    }

private:
    std::once_flag m_once;
    bool m_ready = false;
    QString m_reason;
};

} // namespace
} // namespace platform::rtc

extern "C" Q_DECL_EXPORT platform::rtc::RtcMediaModule* ovrinRtcMediaModule() {
    static platform::rtc::GstMediaModule module;
    return &module;
}
