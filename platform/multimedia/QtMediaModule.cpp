// The media module: sound, video and the camera on Qt Multimedia (see
// platform/media/MediaModule.h).

#include "platform/media/MediaModule.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioInput>
#include <QAudioOutput>
#include <QAudioSink>
#include <QAudioSource>
#include <QCamera>
#include <QCameraDevice>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaPlayer>
#include <QMediaRecorder>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>
#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

// What compressed sounds are decoded into.
constexpr PcmFormat kDecodedFormat{44100, 2, 16};

// Eight bits give unsigned bytes and every other depth gives signed 16-bit samples. The result is
// only a request: the callers that open a device still ask it whether it supports the format.
QAudioFormat qtAudioFormat(const PcmFormat& format) {
    QAudioFormat qt;
    qt.setSampleRate(format.sampleRate);
    qt.setChannelCount(format.channels);
    qt.setSampleFormat(format.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    return qt;
}

// Plays by pulling: the sink reads from the device given to start() whenever it needs more
// samples. The sink does not own that device, so the caller keeps it alive and open until stop()
// or the destructor.
class QtSoundOutput : public MediaSoundOutput {
public:
    QtSoundOutput(const QAudioDevice& device, const QAudioFormat& format, std::function<void()> idle)
        : m_sink(device, format), m_idle(std::move(idle)) {
        QObject::connect(&m_sink, &QAudioSink::stateChanged, &m_sink, [this](QAudio::State state) {
            // The sink goes idle when its source has nothing more to give, which can happen more
            // than once in a run. Suspended and stopped states are not reported.
            if (state == QAudio::IdleState && m_idle)
                m_idle();
        });
    }
    ~QtSoundOutput() override {
        // Disconnected first because m_idle is declared after m_sink and so is destroyed before
        // it. A state change during the teardown would otherwise reach a callback that is going or
        // already gone.
        m_sink.disconnect();
        m_sink.stop();
    }
    void start(QIODevice* source) override { m_sink.start(source); }
    void suspend() override { m_sink.suspend(); }
    void resume() override { m_sink.resume(); }
    bool isSuspended() const override { return m_sink.state() == QAudio::SuspendedState; }
    void stop() override { m_sink.stop(); }
    qint64 processedUSecs() const override { return m_sink.processedUSecs(); }

private:
    QAudioSink m_sink;
    std::function<void()> m_idle;
};

// Records by handing out a device to read from. The source is a plain pointer that this class
// owns, because it has to outlive the object by one turn of the event loop.
class QtSoundInput : public MediaSoundInput {
public:
    QtSoundInput(const QAudioDevice& device, const QAudioFormat& format) : m_source(new QAudioSource(device, format)) {}
    // The source goes on a later turn of the loop: its device may be in the middle of
    // telling what it read.
    ~QtSoundInput() override {
        m_source->stop();
        // The deletion is carried out by the event loop of the source's thread, so that thread has
        // to keep its loop running after this object is gone.
        m_source->deleteLater();
    }
    // The returned device belongs to the source. The caller reads from it but must not delete it,
    // nor use it once this object is gone.
    QIODevice* start() override { return m_source->start(); }
    void stop() override { m_source->stop(); }

private:
    QAudioSource* m_source;
};

// Used for both the status signal and status(), so the two agree. Loading, stalled, buffering and
// empty players all come out as Other.
MediaPlayback::Status playbackStatus(QMediaPlayer::MediaStatus status) {
    switch (status) {
    case QMediaPlayer::LoadedMedia:
        return MediaPlayback::Status::Loaded;
    case QMediaPlayer::BufferedMedia:
        return MediaPlayback::Status::Buffered;
    case QMediaPlayer::EndOfMedia:
        return MediaPlayback::Status::Ended;
    case QMediaPlayer::InvalidMedia:
        return MediaPlayback::Status::Invalid;
    default:
        return MediaPlayback::Status::Other;
    }
}

// Joins one player to a picture sink and, where wanted, a sound output. Each player signal is
// passed on through a callback, and any of the callbacks may be empty, so each handler tests its
// own before calling it.
class QtPlayback : public MediaPlayback {
public:
    QtPlayback(bool withSound, Callbacks callbacks) : m_callbacks(std::move(callbacks)) {
        m_player.setVideoOutput(&m_sink);
        // Sound goes out only where there is a device to play it on.
        if (withSound && !QMediaDevices::defaultAudioOutput().isNull()) {
            // With no audio output set the player still runs and shows its pictures, just
            // silently. A missing sound device is therefore no error here.
            m_audio = std::make_unique<QAudioOutput>();
            m_player.setAudioOutput(m_audio.get());
        }
        QObject::connect(&m_sink, &QVideoSink::videoFrameChanged, &m_sink, [this](const QVideoFrame& frame) {
            if (!m_callbacks.picture)
                return;
            // A frame without a picture converts to a null image. It is dropped here, so that the
            // receiver gets only images it can draw.
            const QImage image = frame.toImage();
            if (!image.isNull())
                m_callbacks.picture(image);
        });
        QObject::connect(&m_player, &QMediaPlayer::positionChanged, &m_player, [this](qint64 position) {
            if (m_callbacks.position)
                m_callbacks.position(position);
        });
        // The callback carries no value: the receiver reads duration() when it is told of a
        // change.
        QObject::connect(&m_player, &QMediaPlayer::durationChanged, &m_player, [this] {
            if (m_callbacks.duration)
                m_callbacks.duration();
        });
        QObject::connect(&m_player, &QMediaPlayer::playbackStateChanged, &m_player,
                         [this](QMediaPlayer::PlaybackState state) {
                             // Paused and stopped both arrive as false; a receiver that must tell
                             // them apart needs the status or the position as well.
                             if (m_callbacks.playing)
                                 m_callbacks.playing(state == QMediaPlayer::PlayingState);
                         });
        QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged, &m_player,
                         [this](QMediaPlayer::MediaStatus status) {
                             if (m_callbacks.status)
                                 m_callbacks.status(playbackStatus(status));
                         });
        QObject::connect(&m_player, &QMediaPlayer::errorOccurred, &m_player,
                         [this](QMediaPlayer::Error, const QString& reason) {
                             if (m_callbacks.failed)
                                 m_callbacks.failed(reason);
                         });
    }
    ~QtPlayback() override {
        // Nothing is told while the player stops and goes.
        m_callbacks = {};
        // Stopping can emit state, position and frame signals at once. With the callbacks emptied
        // the handlers find nothing to call, so the owner is not called back while it is deleting
        // this object.
        m_player.stop();
    }

    void setSource(const QUrl& url) override { m_player.setSource(url); }
    void play() override { m_player.play(); }
    void pause() override { m_player.pause(); }
    void stop() override { m_player.stop(); }
    void setPosition(qint64 positionMs) override { m_player.setPosition(positionMs); }
    bool isPlaying() const override { return m_player.playbackState() == QMediaPlayer::PlayingState; }
    qint64 position() const override { return m_player.position(); }
    qint64 duration() const override { return m_player.duration(); }
    Status status() const override { return playbackStatus(m_player.mediaStatus()); }
    bool hasVideo() const override { return m_player.hasVideo(); }

private:
    Callbacks m_callbacks;
    QVideoSink m_sink;
    std::unique_ptr<QAudioOutput> m_audio;
    // Declared last, so that it goes first, before the outputs it plays to.
    QMediaPlayer m_player;
};

// Feeds the default camera, and the default microphone if there is one, through a capture session
// that gives live pictures to the sink and the same material to the recorder. The session only
// points at these parts; this class owns them.
class QtCamera : public MediaCamera {
public:
    explicit QtCamera(Callbacks callbacks) : m_callbacks(std::move(callbacks)), m_camera(QMediaDevices::defaultVideoInput()) {
        m_session.setCamera(&m_camera);
        // The microphone is optional: without one the session gets no audio input and recordings
        // hold pictures alone.
        if (!QMediaDevices::defaultAudioInput().isNull()) {
            m_audio = std::make_unique<QAudioInput>();
            m_session.setAudioInput(m_audio.get());
        }
        // The container and both codecs are set together, so that a recording does not depend on
        // the platform's default choice. They take effect when record() is next called.
        QMediaFormat format(QMediaFormat::MPEG4);
        format.setVideoCodec(QMediaFormat::VideoCodec::H264);
        format.setAudioCodec(QMediaFormat::AudioCodec::AAC);
        m_recorder.setMediaFormat(format);
        m_recorder.setQuality(QMediaRecorder::NormalQuality);
        m_recorder.setVideoResolution(640, 480);
        m_session.setRecorder(&m_recorder);
        m_session.setVideoSink(&m_sink);
        QObject::connect(&m_sink, &QVideoSink::videoFrameChanged, &m_sink, [this](const QVideoFrame& frame) {
            if (m_callbacks.picture)
                m_callbacks.picture(frame.toImage());
        });
        QObject::connect(&m_recorder, &QMediaRecorder::recorderStateChanged, &m_recorder,
                         [this](QMediaRecorder::RecorderState state) {
                             // Told from the recorder's own state, not from stopRecording(). It
                             // therefore also comes when the recorder stops by itself, for example
                             // after an error, and it may come after stopRecording() has returned.
                             if (state == QMediaRecorder::StoppedState && m_callbacks.recordingStopped)
                                 m_callbacks.recordingStopped();
                         });
    }
    ~QtCamera() override {
        m_callbacks = {};
        // The recorder stops before the camera that feeds it, so the recording is ended while its
        // input is still there.
        m_recorder.stop();
        m_camera.stop();
    }

    bool start() override {
        m_camera.start();
        // A camera may become active only some time after start(). Being inactive here is no
        // failure unless an error is set, so true means started or still starting, and isActive()
        // tells which.
        return m_camera.isActive() || m_camera.error() == QCamera::NoError;
    }
    bool isActive() const override { return m_camera.isActive(); }
    void record(const QString& path) override {
        // The location has to be set before record(), which opens the output from it.
        m_recorder.setOutputLocation(QUrl::fromLocalFile(path));
        m_recorder.record();
    }
    // A paused recorder counts as not recording.
    bool isRecording() const override { return m_recorder.recorderState() == QMediaRecorder::RecordingState; }
    void stopRecording() override { m_recorder.stop(); }
    void stop() override { m_camera.stop(); }

private:
    Callbacks m_callbacks;
    QVideoSink m_sink;
    std::unique_ptr<QAudioInput> m_audio;
    QCamera m_camera;
    QMediaRecorder m_recorder;
    // Declared last, so that it goes first, before what it joins.
    QMediaCaptureSession m_session;
};

// The camera of a machine that has none: the pictures of a video file, played in a loop
// without sound, for the desktop and the tests. A recording is a copy of the file.
class QtSourceCamera : public MediaCamera {
public:
    // The file is opened here, ahead of start(), so that playing can begin promptly. The sink is
    // connected before the source is set, and m_active keeps back any picture that comes before
    // start().
    QtSourceCamera(const QString& source, Callbacks callbacks) : m_source(source), m_callbacks(std::move(callbacks)) {
        m_player.setVideoOutput(&m_sink);
        m_player.setLoops(QMediaPlayer::Infinite);
        QObject::connect(&m_sink, &QVideoSink::videoFrameChanged, &m_sink, [this](const QVideoFrame& frame) {
            if (m_active && m_callbacks.picture)
                m_callbacks.picture(frame.toImage());
        });
        m_player.setSource(QUrl::fromLocalFile(source));
    }
    ~QtSourceCamera() override {
        m_callbacks = {};
        m_player.stop();
    }

    bool start() override {
        m_active = true;
        m_player.play();
        return true;
    }
    bool isActive() const override { return m_active; }
    void record(const QString& path) override {
        // QFile::copy does not overwrite, so a file left from an earlier recording has to go first
        // or the copy would fail.
        QFile::remove(path);
        // The whole file is copied before this returns. The flag is true only if the copy
        // succeeded; after a failure isRecording() is false and stopRecording() calls nothing.
        m_recording = QFile::copy(m_source, path);
    }
    bool isRecording() const override { return m_recording; }
    void stopRecording() override {
        // The flag is cleared before the callback runs. A second call, or one made from inside the
        // callback, finds false and returns, so one recording is reported as stopped once.
        if (!std::exchange(m_recording, false))
            return;
        // Called directly, before stopRecording() returns, so the receiver must be ready for it
        // within its own call.
        if (m_callbacks.recordingStopped)
            m_callbacks.recordingStopped();
    }
    void stop() override {
        // Cleared before the player stops, so a frame delivered during the stop is not passed on.
        // A recording is left as it is.
        m_active = false;
        m_player.stop();
    }

private:
    QString m_source;
    Callbacks m_callbacks;
    bool m_active = false;
    bool m_recording = false;
    QVideoSink m_sink;
    // Declared last, so that it goes first, before the sink it plays to.
    QMediaPlayer m_player;
};

// The video file OVRIN_CAMERA_SOURCE names, when it names one: the camera then shows it.
QString cameraSource() {
    // Read afresh on each call. A name that is not an existing file, such as a directory, counts
    // as no name, and the real camera is used instead.
    const QString source = qEnvironmentVariable("OVRIN_CAMERA_SOURCE");
    return !source.isEmpty() && QFileInfo(source).isFile() ? source : QString();
}

// Keeps no state of its own: each call asks Qt for the current devices, so one plugged in later is
// found by the next call. What it creates belongs to the caller.
class QtMediaModule : public MediaModule {
public:
    std::unique_ptr<MediaSoundOutput> openSoundOutput(const PcmFormat& format, std::function<void()> idle) override {
        const QAudioFormat qt = qtAudioFormat(format);
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        // A format the device cannot take gives null, not a conversion, so the caller must be
        // ready for null even on a machine with sound.
        if (device.isNull() || !device.isFormatSupported(qt))
            return nullptr;
        return std::make_unique<QtSoundOutput>(device, qt, std::move(idle));
    }

    std::unique_ptr<MediaSoundInput> openSoundInput(const PcmFormat& format) override {
        const QAudioFormat qt = qtAudioFormat(format);
        const QAudioDevice device = QMediaDevices::defaultAudioInput();
        if (device.isNull() || !device.isFormatSupported(qt))
            return nullptr;
        return std::make_unique<QtSoundInput>(device, qt);
    }

    std::unique_ptr<MediaPlayback> createPlayback(bool withSound, MediaPlayback::Callbacks callbacks) override {
        return std::make_unique<QtPlayback>(withSound, std::move(callbacks));
    }

    // Blocks the caller until the worker thread has an answer or the timeout has passed. The
    // player lives on that thread with an event loop of its own, so its signals arrive although
    // the caller's loop stands still. The handlers write to the answer by reference, which holds
    // because wait() returns before the answer is read.
    MediaProbeAnswer probe(const QString& path, bool wantFrame, std::chrono::milliseconds timeout) override {
        MediaProbeAnswer answer;
        if (!QFileInfo(path).isFile())
            return answer;
        QThread thread;
        // Connected without a context object, so the handler runs on the new thread, which emits
        // the signal. Tied to an object of the calling thread it would be queued there, and that
        // thread is blocked in wait().
        QObject::connect(&thread, &QThread::started, [&] {
            QEventLoop loop;
            QMediaPlayer player;
            QVideoSink sink;
            QTimer limit;
            limit.setSingleShot(true);
            QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
            // An error ends the wait and leaves the answer with whatever it holds by then, usually
            // its defaults.
            QObject::connect(&player, &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
            QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &loop, [&](QMediaPlayer::MediaStatus status) {
                if (status == QMediaPlayer::InvalidMedia) {
                    loop.quit();
                    return;
                }
                // The duration is filled in only when no frame is wanted: 2500 ms gives 2.5
                // seconds. When a frame is wanted, being loaded does not end the wait; the first
                // usable picture does.
                if (status == QMediaPlayer::LoadedMedia && !wantFrame) {
                    if (player.duration() > 0)
                        answer.durationSeconds = player.duration() / 1000.0;
                    loop.quit();
                }
            });
            if (wantFrame) {
                player.setVideoOutput(&sink);
                QObject::connect(&sink, &QVideoSink::videoFrameChanged, &loop, [&](const QVideoFrame& frame) {
                    const QImage image = frame.toImage();
                    if (!image.isNull()) {
                        answer.firstFrame = image;
                        loop.quit();
                    }
                });
                QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &loop,
                                 [&](QMediaPlayer::MediaStatus status) {
                                     // Playing begins only once the file is loaded, as it takes a
                                     // running player to bring the first frame to the sink.
                                     if (status == QMediaPlayer::LoadedMedia)
                                         player.play();
                                 });
            }
            player.setSource(QUrl::fromLocalFile(path));
            limit.start(timeout);
            loop.exec();
            player.stop();
            // The thread has an event loop of its own besides the local one. Without this it would
            // stay in it, and wait() below would not return.
            thread.quit();
        });
        thread.start();
        thread.wait();
        return answer;
    }

    // Decodes a whole file to 16-bit samples on a worker thread while the caller waits, in the
    // same way as probe(). Nothing comes back for a missing file, an error, a timeout, a change of
    // format, a sound longer than maxSeconds or one without samples; a partly decoded sound is not
    // returned.
    std::optional<QByteArray> decodeSound(const QString& path, PcmFormat* format, double maxSeconds,
                                          std::chrono::milliseconds timeout) override {
        if (!QFileInfo(path).isFile())
            return std::nullopt;
        QByteArray samples;
        std::optional<PcmFormat> found;
        // Set only when the decoder reports its end. An error or a timeout leaves it false, and
        // the samples gathered so far are then discarded.
        bool complete = false;
        QThread thread;
        QObject::connect(&thread, &QThread::started, [&] {
            QEventLoop loop;
            QAudioDecoder decoder;
            QTimer limit;
            limit.setSingleShot(true);
            QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
            QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &loop, &QEventLoop::quit);
            QObject::connect(&decoder, &QAudioDecoder::finished, &loop, [&] {
                // A file that finished without one usable buffer has no format to report, so it
                // does not count as complete.
                complete = found.has_value();
                loop.quit();
            });
            QObject::connect(&decoder, &QAudioDecoder::bufferReady, &loop, [&] {
                const QAudioBuffer buffer = decoder.read();
                const QAudioFormat qt = buffer.format();
                if (!buffer.isValid() || qt.channelCount() <= 0 || qt.sampleRate() <= 0)
                    return;
                // The depth is 16 whatever the buffer holds, because the loop below writes 16-bit
                // values.
                const PcmFormat of{qt.sampleRate(), qt.channelCount(), 16};
                if (!found)
                    found = of;
                if (!(of == *found)) { // the stream changed its format part-way
                    decoder.stop();
                    loop.quit();
                    return;
                }
                // Samples are counted over all channels: 1024 stereo frames are 2048 values and
                // take 4096 bytes.
                const qsizetype values = buffer.sampleCount();
                QByteArray pcm(values * 2, Qt::Uninitialized);
                auto* out = reinterpret_cast<qint16*>(pcm.data());
                const char* in = buffer.constData<char>();
                for (qsizetype i = 0; i < values; ++i) {
                    // A sample is scaled from the range -1 to 1: 0.5 gives 16383.5 and is rounded
                    // to 16384. Floating-point sound can go past the range, so 1.2 gives 39320 and
                    // is held at 32767, where a plain cast would wrap round to a negative value.
                    const long value = std::lround(qt.normalizedSampleValue(in + i * qt.bytesPerSample()) * 32767.0);
                    out[i] = qint16(std::clamp(value, -32768L, 32767L));
                }
                samples += pcm;
                // Compared in bytes. At 44100 Hz, two channels and 16 bits a second takes 176400
                // bytes, so a bound of 10 seconds lets 1764000 bytes through. The check runs after
                // each buffer, so memory passes the bound by one buffer at most.
                if (samples.size() > maxSeconds * found->bytesPerSecond()) {
                    // Emptied so that the check after the wait refuses the sound, even if the
                    // decoder still reports that it finished.
                    samples.clear();
                    decoder.stop();
                    loop.quit();
                }
            });
            // One format for every file: the engine converts what its decoders give (some
            // give planar samples, which its pipeline does not take as they are).
            decoder.setAudioFormat(qtAudioFormat(kDecodedFormat));
            decoder.setSource(QUrl::fromLocalFile(path));
            decoder.start();
            limit.start(timeout);
            loop.exec();
            decoder.stop();
            thread.quit();
        });
        thread.start();
        thread.wait();
        if (!complete || samples.isEmpty())
            return std::nullopt;
        // Written only on success, so after a failure the caller's format is as it was. A null
        // pointer means the caller does not want it.
        if (format)
            *format = *found;
        return samples;
    }

    bool hasCamera() override { return !cameraSource().isEmpty() || !QMediaDevices::videoInputs().isEmpty(); }

    std::unique_ptr<MediaCamera> createCamera(MediaCamera::Callbacks callbacks) override {
        // The named file comes before a real camera, even where the machine has one.
        if (const QString source = cameraSource(); !source.isEmpty())
            return std::make_unique<QtSourceCamera>(source, std::move(callbacks));
        if (!hasCamera())
            return nullptr;
        return std::make_unique<QtCamera>(std::move(callbacks));
    }
};

} // namespace
} // namespace platform

// C linkage keeps the exported name unmangled, so it can be looked up by name in the loaded
// library. The module is made on the first call and the same pointer is returned each time;
// callers must not delete it.
extern "C" Q_DECL_EXPORT platform::MediaModule* ovrinMediaModule() {
    static platform::QtMediaModule module;
    return &module;
}
