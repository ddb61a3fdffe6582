#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

namespace platform {
class VideoFrameStream;
}

// One silent playback of a local video file, picture by picture, for a bubble.
class OVRINVideoPlayOperationzqv : public QObject {
    Q_OBJECT
public:
    using VideoBlock = std::function<void(const QImage& image, const QString& path)>;
    using StopBlock = std::function<void(const QString& path)>;

    OVRINVideoPlayOperationzqv(const QString& path, VideoBlock videoBlock, QObject* parent = nullptr);

    QString path() const { return m_path; }
    VideoBlock videoBlock;
    StopBlock stopBlock;
    // Runs when the file has played to its end (not after a cancel).
    std::function<void()> completionBlock;
    void start();
    void cancel();
    bool isCancelled() const { return m_cancelled; }
    bool isExecuting() const { return m_stream != nullptr && !m_cancelled; }

private:
    QString m_path;
    platform::VideoFrameStream* m_stream = nullptr;
    bool m_cancelled = false;
};

// The silent in-bubble playbacks of chat videos: at most one per file, at most
// kMaxConcurrent at once (the others wait their turn). Each picture goes to the caller's
// frame callback; a playback that ends on its own is unregistered and calls its stop
// callback, from which a cell starts the file again to loop. Main thread only.
class OVRINPyrrowPlayManagerzqv : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxConcurrent = 10;

    static OVRINPyrrowPlayManagerzqv& sharedInstance();

    // Starts the file (cancelling a playback of it running before).
    OVRINVideoPlayOperationzqv* ovrin_startWithLocalPath(const QString& path, OVRINVideoPlayOperationzqv::VideoBlock block);
    OVRINVideoPlayOperationzqv* checkVideoPath(const QString& path, OVRINVideoPlayOperationzqv::VideoBlock block);
    // Sets the stop callback of the file's playback; nothing when none runs.
    void reloadVideo(OVRINVideoPlayOperationzqv::StopBlock stopBlock, const QString& path);
    void cancelVideo(const QString& path);
    void cancelAllVideo();
    bool isPlaying(const QString& path) const { return m_videoDecode.contains(path); }
    int runningCount() const;

private:
    OVRINPyrrowPlayManagerzqv() = default;
    void startWaiting();

    QHash<QString, QPointer<OVRINVideoPlayOperationzqv>> m_videoDecode;
    QList<QPointer<OVRINVideoPlayOperationzqv>> m_waiting;
};
