#pragma once

// The engine's media pipelines run on GStreamer in a module of their own (ovrin_rtc_media,
// platform/gstreamer), loaded when the first room engine is made: the media framework's
// libraries stay out of the app's start. These interfaces are all the engine and the
// module know of each other; the module answers rtcMediaModule() below with its one
// RtcMediaModule.
//
// The callbacks a pipeline is given run on the pipeline's own media threads. A pipeline's
// end stops it and joins those threads: none of its callbacks runs once its destructor
// has returned.

#include "platform/rtc/RtcMediaOptions.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>
#include <functional>
#include <memory>

namespace platform::rtc {

// A running pipeline fed from the main thread.
class RtcMediaFeed {
public:
    virtual ~RtcMediaFeed() = default;
    virtual void push(QByteArrayView bytes) = 0;
};

// A running capture of sound.
class RtcSoundCapture {
public:
    virtual ~RtcSoundCapture() = default;
    // Muted, the capture gives silence.
    virtual void setMuted(bool muted) = 0;
};

class RtcMediaModule {
public:
    virtual ~RtcMediaModule() = default;
    // Starts the media framework for the process (once; later calls answer the same);
    // false, and why, when it cannot run.
    virtual bool start(QString* error) = 0;
    // Plays the wire's PCM to the output, measuring its level (0..100, about ten times a
    // second) on the way; `warning` tells what went wrong while it plays. None, and why,
    // when it cannot start.
    virtual std::unique_ptr<RtcMediaFeed> playSound(RtcAudioOutput output, std::function<void(double level)> level,
                                                    std::function<void(const QString& warning)> warning,
                                                    QString* error) = 0;
    // Decodes JPEG pictures, each to `frame` (RGB32).
    virtual std::unique_ptr<RtcMediaFeed> decodePictures(std::function<void(const QImage& frame)> frame,
                                                         QString* error) = 0;
    // Captures sound from the input the options name, in 20 ms blocks of the wire's PCM.
    virtual std::unique_ptr<RtcSoundCapture> captureSound(const RtcMediaOptions& options, bool muted,
                                                          std::function<void(const QByteArray& pcm)> block,
                                                          QString* error) = 0;
};

// The loaded module, or null (logged once) when it cannot be loaded. Main thread only.
RtcMediaModule* rtcMediaModule();

} // namespace platform::rtc

// The module's entry, looked up by name when it is loaded.
extern "C" platform::rtc::RtcMediaModule* ovrinRtcMediaModule();
