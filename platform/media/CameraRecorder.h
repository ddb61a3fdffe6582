#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

namespace platform {

class MediaCamera;
class View;

// The phone's camera for short recordings with sound, as the capture session, its preview
// layer and its movie-file output do: a preview drawn aspect-filled into a view, and
// recording into an MPEG-4 file at normal quality (Qt Multimedia). A machine without a
// camera has none to offer: hasCamera() is false, no preview starts and nothing records.
// Main thread only.
class CameraRecorder : public QObject {
    Q_OBJECT
public:
    explicit CameraRecorder(QObject* parent = nullptr);
    ~CameraRecorder() override;

    // Whether the machine has a camera at all.
    static bool hasCamera();

    // Starts the camera with its preview filling the view (a new preview each call); false,
    // with nothing started, when no camera input can be made.
    bool startPreview(View* view);
    bool isRunning() const;
    // Records into the file; false when the camera does not run.
    bool startRecording(const QString& path);
    bool isRecording() const;
    void stopRecording();
    // Stops the camera (and a recording in progress).
    void stopSession();
    // The last preview picture; null before the first.
    QImage previewFrame() const { return m_frame; }
    // A still: the picture the camera shows now, as the phone's photo output takes it while
    // the preview runs; null when the camera does not run or has shown no picture yet.
    QImage takeStill() const { return isRunning() ? m_frame : QImage(); }

signals:
    // A recording ended; the file it wrote (it may be missing or empty after a failure).
    void recordingFinished(const QString& path);

private:
    std::unique_ptr<MediaCamera> m_camera;
    QPointer<View> m_preview;
    QImage m_frame;
    QString m_recordingPath;
};

} // namespace platform
