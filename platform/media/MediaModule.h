#pragma once

// The media engine (Qt Multimedia) lives in a module of its own (ovrin_media,
// platform/multimedia), loaded the first time a sound is played or recorded, a video is
// played, probed or decoded, or the camera is asked for: its libraries (the sound server's
// client and the codecs it brings) stay out of the app's start. These interfaces are all
// the media classes of this folder and the module know of each other; the module answers
// mediaModule() below with its one MediaModule. Main thread only; every callback runs on
// the main thread, and none runs once its object is gone.

#include "platform/media/WavFile.h"

#include <QImage>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QIODevice;

namespace platform {

// The default speaker, playing PCM of one format.
class MediaSoundOutput {
public:
    virtual ~MediaSoundOutput() = default;
    // Plays what the device gives, from where it stands.
    virtual void start(QIODevice* source) = 0;
    virtual void suspend() = 0;
    virtual void resume() = 0;
    virtual bool isSuspended() const = 0;
    virtual void stop() = 0;
    // Microseconds of sound played since start().
    virtual qint64 processedUSecs() const = 0;
};

// The default microphone, giving PCM of one format.
class MediaSoundInput {
public:
    virtual ~MediaSoundInput() = default;
    // The device the sound arrives on; null when the microphone does not open.
    virtual QIODevice* start() = 0;
    virtual void stop() = 0;
};

// A media player with a picture output and, where asked and there is a speaker, sound.
class MediaPlayback {
public:
    enum class Status { Other, Loaded, Buffered, Ended, Invalid };
    struct Callbacks {
        std::function<void(const QImage& picture)> picture;
        std::function<void(qint64 positionMs)> position;
        std::function<void()> duration;
        std::function<void(bool playing)> playing;
        std::function<void(Status status)> status;
        std::function<void(const QString& reason)> failed;
    };
    virtual ~MediaPlayback() = default;
    // An empty address unloads the media.
    virtual void setSource(const QUrl& url) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void setPosition(qint64 positionMs) = 0;
    virtual bool isPlaying() const = 0;
    virtual qint64 position() const = 0;
    virtual qint64 duration() const = 0;
    virtual Status status() const = 0;
    virtual bool hasVideo() const = 0;
};

// The default camera with its preview pictures, recording MPEG-4 (H.264 and AAC) at
// normal quality with the default microphone's sound where there is one. Where the
// environment's OVRIN_CAMERA_SOURCE names a video file, the camera is that file's pictures,
// played in a loop (a machine without a camera, the tests), and a recording is its copy.
class MediaCamera {
public:
    struct Callbacks {
        std::function<void(const QImage& picture)> picture;
        // A recording ended.
        std::function<void()> recordingStopped;
    };
    virtual ~MediaCamera() = default;
    // False when the camera cannot run.
    virtual bool start() = 0;
    virtual bool isActive() const = 0;
    virtual void record(const QString& path) = 0;
    virtual bool isRecording() const = 0;
    virtual void stopRecording() = 0;
    virtual void stop() = 0;
};

// What a media file holds, read without playing it.
struct MediaProbeAnswer {
    std::optional<double> durationSeconds;
    std::optional<QImage> firstFrame;
};

class MediaModule {
public:
    virtual ~MediaModule() = default;
    // None when there is no speaker, or none that takes the format. `idle` runs whenever
    // the output has played all it was given.
    virtual std::unique_ptr<MediaSoundOutput> openSoundOutput(const PcmFormat& format, std::function<void()> idle) = 0;
    // None when there is no microphone, or none that takes the format.
    virtual std::unique_ptr<MediaSoundInput> openSoundInput(const PcmFormat& format) = 0;
    virtual std::unique_ptr<MediaPlayback> createPlayback(bool withSound, MediaPlayback::Callbacks callbacks) = 0;
    // Reads the file in a player on a thread of its own and waits until the answer is
    // complete (the duration; with `wantFrame`, the picture at time 0 instead), the file
    // fails or the time runs out.
    virtual MediaProbeAnswer probe(const QString& path, bool wantFrame, std::chrono::milliseconds timeout) = 0;
    // The whole sound of a compressed file (MP3, AAC, Ogg and what else the engine's codecs
    // read) as 16-bit stereo PCM at 44.1 kHz, decoded on a thread of its own
    // while the caller waits; none when the file is no sound the engine reads, its sound
    // runs longer than `maxSeconds` or the time runs out.
    virtual std::optional<QByteArray> decodeSound(const QString& path, PcmFormat* format, double maxSeconds,
                                                  std::chrono::milliseconds timeout) = 0;
    virtual bool hasCamera() = 0;
    // None when there is no camera.
    virtual std::unique_ptr<MediaCamera> createCamera(MediaCamera::Callbacks callbacks) = 0;
};

// The loaded module, or null (logged once) when it cannot be loaded.
MediaModule* mediaModule();

} // namespace platform

// The module's entry, looked up by name when it is loaded.
extern "C" platform::MediaModule* ovrinMediaModule();
