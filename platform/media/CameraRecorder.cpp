#include "platform/media/CameraRecorder.h"

#include "platform/ui/view/View.h"

#include <QAudioDevice>
#include <QAudioInput>
#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaRecorder>
#include <QPainter>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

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
        const QSize filled = m_frame.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
        painter.drawImage(QRect(QPoint((width() - filled.width()) / 2, (height() - filled.height()) / 2), filled), m_frame);
    }

private:
    QImage m_frame;
};

} // namespace

CameraRecorder::CameraRecorder(QObject* parent) : QObject(parent) {}

CameraRecorder::~CameraRecorder() { stopSession(); }

bool CameraRecorder::hasCamera() { return !QMediaDevices::videoInputs().isEmpty(); }

bool CameraRecorder::startPreview(View* view) {
    if (!view || !hasCamera())
        return false;
    if (!m_session) {
        m_session = new QMediaCaptureSession(this);
        m_camera = new QCamera(QMediaDevices::defaultVideoInput(), this);
        m_session->setCamera(m_camera);
        if (!QMediaDevices::defaultAudioInput().isNull()) {
            m_audio = new QAudioInput(this);
            m_session->setAudioInput(m_audio);
        }
        m_recorder = new QMediaRecorder(this);
        QMediaFormat format(QMediaFormat::MPEG4);
        format.setVideoCodec(QMediaFormat::VideoCodec::H264);
        format.setAudioCodec(QMediaFormat::AudioCodec::AAC);
        m_recorder->setMediaFormat(format);
        m_recorder->setQuality(QMediaRecorder::NormalQuality);
        m_recorder->setVideoResolution(640, 480);
        m_session->setRecorder(m_recorder);
        m_sink = new QVideoSink(this);
        m_session->setVideoSink(m_sink);
        connect(m_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
            m_frame = frame.toImage();
            if (auto* preview = static_cast<CameraPreviewView*>(m_preview.data()))
                preview->showFrame(m_frame);
        });
        connect(m_recorder, &QMediaRecorder::recorderStateChanged, this, [this](QMediaRecorder::RecorderState state) {
            if (state == QMediaRecorder::StoppedState && !m_recordingPath.isEmpty())
                emit recordingFinished(std::exchange(m_recordingPath, QString()));
        });
    }
    m_preview = new CameraPreviewView(view);
    m_preview->show();
    m_camera->start();
    return m_camera->isActive() || m_camera->error() == QCamera::NoError;
}

bool CameraRecorder::isRunning() const { return m_camera && m_camera->isActive(); }

bool CameraRecorder::startRecording(const QString& path) {
    if (!m_recorder || !isRunning())
        return false;
    m_recordingPath = path;
    m_recorder->setOutputLocation(QUrl::fromLocalFile(path));
    m_recorder->record();
    return true;
}

bool CameraRecorder::isRecording() const { return m_recorder && m_recorder->recorderState() == QMediaRecorder::RecordingState; }

void CameraRecorder::stopRecording() {
    if (m_recorder)
        m_recorder->stop();
}

void CameraRecorder::stopSession() {
    stopRecording();
    if (m_camera)
        m_camera->stop();
}

} // namespace platform
