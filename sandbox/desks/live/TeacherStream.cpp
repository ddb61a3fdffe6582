/*
 * Runs a GStreamer pipeline with a video and an audio branch, each ending in an appsink whose
 * samples become Qt signals. start() initialises the library, parses the pipeline, attaches the
 * callbacks and only then sets it playing; m_pipeline is filled only when all of that went
 * through. Samples arrive on GStreamer's streaming threads, are copied there, and cross to the
 * stream object's thread as queued calls. stop() and the destructor both tear down through
 * ~Pipeline().
 */
#include "sandbox/desks/live/TeacherStream.h"

#include <QMetaObject>
#include <QPointer>

#include <mutex>

#include <gst/app/gstappsink.h>
#include <gst/gst.h>

namespace sandbox {
namespace {

bool teacherGstReady(QString* error) {
    static std::once_flag once;
    static bool ready = false;
    static QString reason;
    // Initialisation is tried once per process, and later calls report that same outcome, good or
    // bad.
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

// Hands each sample of the sink to the stream's signal on the main thread.
struct TeacherSink {
    TeacherStream* stream = nullptr;
    bool video = false;
};

GstFlowReturn teacherSample(GstAppSink* sink, gpointer data) {
    const auto* target = static_cast<const TeacherSink*>(data);
    GstSample* sample = gst_app_sink_pull_sample(sink);
    if (!sample)
        return GST_FLOW_OK;
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    GstMapInfo map;
    if (buffer && gst_buffer_map(buffer, &map, GST_MAP_READ)) {
        // A deep copy, because the mapped memory may not be read after the unmap and the queued
        // call runs later.
        QByteArray bytes(reinterpret_cast<const char*>(map.data), qsizetype(map.size));
        gst_buffer_unmap(buffer, &map);
        TeacherStream* stream = target->stream;
        const bool video = target->video;
        // The stream is also the context object: the call runs in its thread, and Qt discards
        // calls still queued when it is destroyed.
        QMetaObject::invokeMethod(
            stream,
            [stream, video, bytes = std::move(bytes)] {
                if (video)
                    emit stream->videoFrame(bytes);
                else
                    emit stream->audioBlock(bytes);
            },
            Qt::QueuedConnection);
    }
    gst_sample_unref(sample);
    return GST_FLOW_OK;
}

} // namespace

// The appsinks hold raw pointers to the two TeacherSink members, so a Pipeline must stay at one
// address while it plays. Allocating it on the heap ensures that, even when start() moves the
// ownership to m_pipeline.
struct TeacherStream::Pipeline {
    GstElement* pipeline = nullptr;
    TeacherSink video;
    TeacherSink audio;
    ~Pipeline() {
        if (pipeline) {
            // Joins the streaming threads: no sample is handed on after this.
            gst_element_set_state(pipeline, GST_STATE_NULL);
            gst_object_unref(pipeline);
        }
    }
};

TeacherStream::TeacherStream(QObject* parent) : QObject(parent) {}

TeacherStream::~TeacherStream() { stop(); }

bool TeacherStream::start(QString* error) {
    if (m_pipeline)
        return true;
    if (!teacherGstReady(error))
        return false;
    // Full sinks drop their oldest entries instead of blocking: 4 frames are 160 ms of picture, 50
    // blocks of 960 samples one second of sound.
    const QString description =
        QStringLiteral("videotestsrc is-live=true pattern=smpte horizontal-speed=2 "
                       "! video/x-raw,width=%1,height=%2,framerate=%3/1 ! videoconvert ! jpegenc quality=80 "
                       "! appsink name=video sync=false async=false max-buffers=4 drop=true "
                       "audiotestsrc is-live=true wave=sine freq=%4 volume=0.4 samplesperbuffer=960 "
                       "! audio/x-raw,format=S16LE,rate=48000,channels=1,layout=interleaved "
                       "! appsink name=audio sync=false async=false max-buffers=50 drop=true")
            .arg(kWidth)
            .arg(kHeight)
            .arg(kFramesPerSecond)
            .arg(kToneHz);
    GError* failure = nullptr;
    auto pipeline = std::make_unique<Pipeline>();
    pipeline->pipeline = gst_parse_launch(description.toUtf8().constData(), &failure);
    // gst_parse_launch can return an element along with an error; the local Pipeline already owns
    // it, so returning early releases it.
    if (failure) {
        if (error)
            *error = QString::fromUtf8(failure->message);
        g_error_free(failure);
        return false;
    }
    pipeline->video = TeacherSink{this, true};
    pipeline->audio = TeacherSink{this, false};
    for (TeacherSink* target : {&pipeline->video, &pipeline->audio}) {
        GstElement* sink = gst_bin_get_by_name(GST_BIN(pipeline->pipeline), target->video ? "video" : "audio");
        GstAppSinkCallbacks callbacks{};
        callbacks.new_sample = teacherSample;
        gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, target, nullptr);
        gst_object_unref(sink);
    }
    if (gst_element_set_state(pipeline->pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        if (error)
            *error = QStringLiteral("the teacher's stream does not start");
        return false;
    }
    m_pipeline = std::move(pipeline);
    return true;
}

void TeacherStream::stop() { m_pipeline.reset(); }

} // namespace sandbox
