#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

namespace platform {
class CameraRecorder;
class View;
} // namespace platform

// The camera of the chat's short videos and the local paths of chat videos. One shared
// manager: the camera session with its preview, recording to a file of the owner's "Video"
// chat folder, and the stop pipeline that hands on a finished recording's file. A machine
// without a camera has no preview and records nothing (hasCamera() says so before the
// recorder view opens). Main thread only.
class OVRINVideoManagerzqv : public QObject {
    Q_OBJECT
public:
    using PathCompletion = std::function<void(const QString& path)>;

    static OVRINVideoManagerzqv& shareManager();

    // Camera access neither denied nor restricted (also while never asked).
    static bool canRecordViedo();
    static bool hasCamera();

    // Starts the camera with its preview filling the view; false ("deviceInput wrong!" in
    // the log) when no camera input can be made.
    bool setVideoPreviewLayer(platform::View* view);
    bool isRunning() const;
    // Records to the video path of the name; false ("capture connection wrong!") when the
    // camera does not run.
    bool ovrin_startRecordingVideoWithFileName(const QString& name);
    // Keeps the completion (replacing one kept before) and stops the recording; the
    // completion gets the final file once the pipeline has run.
    void ovrin_stopRecordingVideo(PathCompletion completion);
    void ovrin_cancelRecordingVideoWithFileName(const QString& name);
    // Stops the camera.
    void exit();

    // Megabytes; 0 when the file cannot be read.
    static double getFileSize(const QString& path);
    // The file as MPEG-4 under its own name with the extension "mp4": the recorder writes
    // MPEG-4 already, so a file of that name is answered as it is; none without the file.
    static QUrl convertMp4(const QUrl& url);
    // Copies the recording into a new video file named by the current date and calls the
    // completion with it (the recorder already wrote it at normal quality); the output path,
    // or none when the file cannot be written.
    static QString compressVideo(const QString& path, PathCompletion finished);

    // The path of a video of the owner's "Video" chat folder ("<name>.mp4"); none when the
    // folder cannot be made. Only the name's last component is used.
    static QString ovrin_videoPathWithFileName(const QString& name);
    // The local MPEG-4 path of a received video: named after its whole address.
    static QString videoPathForMP4(const QString& mediaPath);
    static QString ovrin_receiveVideoPathWithFileKey(const QString& fileKey);

    ~OVRINVideoManagerzqv() override;

private:
    OVRINVideoManagerzqv();
    void recordingFinished(const QString& path);

    std::unique_ptr<platform::CameraRecorder> m_camera;
    PathCompletion m_finished;
};
