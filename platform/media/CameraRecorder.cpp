/*
 * Runs the media module's camera, shows its pictures in a view and records to a file.
 * startPreview() creates the camera once and keeps it for later sessions; its callbacks store and
 * show each picture and report the end of a recording with the path startRecording() kept.
 */
#include "platform/media/CameraRecorder.h"

#include "platform/ui/view/View.h"

#include "platform/media/MediaModule.h"

#include <QPainter>
#include <utility>

namespace platform {
namespace {

// Draws the latest camera picture aspect-filled over its parent.
class CameraPreviewView : public View {
public:
    explicit CameraPreviewView(View* parent) : View(parent) {
        setUserInteractionEnabled(false);
        setGeometry(parent->rect());
    }
    void showFrame(const QImage& frame) {
        m_frame = frame;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        View::paintEvent(event);
        if (m_frame.isNull())
            return;
        QPainter painter(this);
        // Covers the view and crops evenly: a 640x480 picture in a 300x600 view becomes 800x600,
        // drawn from x = -250.
        const QSize filled = m_frame.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
        painter.drawImage(QRect(QPoint((width() - filled.width()) / 2, (height() - filled.height()) / 2), filled), m_frame);
    }

private:
    QImage m_frame;
};

} // namespace

CameraRecorder::CameraRecorder(QObject* parent) : QObject(parent) {}

CameraRecorder::~CameraRecorder() {
    stopSession();
    // Declared first, the camera would otherwise be destroyed last, after the members its
    // callbacks use.
    m_camera.reset();
}

bool CameraRecorder::hasCamera() {
    MediaModule* media = mediaModule();
    return media && media->hasCamera();
}

bool CameraRecorder::startPreview(View* view) {
    if (!view || !hasCamera())
        return false;
    if (!m_camera) {
        MediaCamera::Callbacks callbacks;
        callbacks.picture = [this](const QImage& picture) {
            m_frame = picture;
            // The cast holds because startPreview() puts nothing but a CameraPreviewView here;
            // once that is deleted the pointer is null and pictures are just stored.
            if (auto* preview = static_cast<CameraPreviewView*>(m_preview.data()))
                preview->showFrame(m_frame);
        };
        callbacks.recordingStopped = [this] {
            // The path is emptied before the signal goes out, so a slot can start the next
            // recording without losing its path.
            if (!m_recordingPath.isEmpty())
                emit recordingFinished(std::exchange(m_recordingPath, QString()));
        };
        m_camera = mediaModule()->createCamera(std::move(callbacks));
        if (!m_camera)
            return false;
    }
    m_preview = new CameraPreviewView(view);
    m_preview->show();
    return m_camera->start();
}

bool CameraRecorder::isRunning() const { return m_camera && m_camera->isActive(); }

bool CameraRecorder::startRecording(const QString& path) {
    if (!isRunning())
        return false;
    // Set before record(), so a stop reported during that call already finds the path.
    m_recordingPath = path;
    m_camera->record(path);
    return true;
}

bool CameraRecorder::isRecording() const { return m_camera && m_camera->isRecording(); }

void CameraRecorder::stopRecording() {
    if (m_camera)
        m_camera->stopRecording();
}

void CameraRecorder::stopSession() {
    stopRecording();
    if (m_camera)
        m_camera->stop();
}

} // namespace platform
