/*
 * Drives one camera recorder through preview, recording and stop, and turns a finished recording
 * into a date-named file for the caller. The stop call only stores its completion and asks the
 * camera to stop. The rest waits for the recorder's signal: recordingFinished checks the size,
 * settles the .mp4 name, has the file copied and deletes the first one. The camera and the stored
 * completion are the state shared between calls; the path and file steps are static.
 */
#include "chat/core/media/OVRINVideoManagerzqv.h"

#include "chat/core/media/OVRINFileToolzqv.h"
#include "platform/core/Log.h"
#include "platform/media/CameraRecorder.h"
#include "platform/media/MediaPermissions.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

const QString kVideoLog = QStringLiteral("chat");

} // namespace

OVRINVideoManagerzqv& OVRINVideoManagerzqv::shareManager() {
    // Created on first use and never deleted, so the instance captured by the callbacks stays
    // valid.
    static OVRINVideoManagerzqv* manager = new OVRINVideoManagerzqv;
    return *manager;
}

OVRINVideoManagerzqv::OVRINVideoManagerzqv() : m_camera(std::make_unique<platform::CameraRecorder>()) {
    connect(m_camera.get(), &platform::CameraRecorder::recordingFinished, this,
            [this](const QString& path) { recordingFinished(path); });
}

// Defined here because the header only forward-declares CameraRecorder, and unique_ptr needs the
// full type to delete it.
OVRINVideoManagerzqv::~OVRINVideoManagerzqv() = default;

bool OVRINVideoManagerzqv::canRecordViedo() {
    using platform::MediaAuthorization;
    const MediaAuthorization answer = platform::MediaPermissions::authorization(platform::MediaPermissions::Device::Camera);
    return answer != MediaAuthorization::Denied && answer != MediaAuthorization::Restricted;
}

bool OVRINVideoManagerzqv::hasCamera() { return platform::CameraRecorder::hasCamera(); }

bool OVRINVideoManagerzqv::setVideoPreviewLayer(platform::View* view) {
    if (!m_camera->startPreview(view)) {
        platform::Log::info(kVideoLog, QStringLiteral("deviceInput wrong!"));
        return false;
    }
    return true;
}

bool OVRINVideoManagerzqv::isRunning() const { return m_camera->isRunning(); }

bool OVRINVideoManagerzqv::ovrin_startRecordingVideoWithFileName(const QString& name) {
    const QString path = ovrin_videoPathWithFileName(name);
    if (path.isNull() || !m_camera->startRecording(path)) {
        platform::Log::info(kVideoLog, QStringLiteral("capture connection wrong!"));
        return false;
    }
    return true;
}

void OVRINVideoManagerzqv::ovrin_stopRecordingVideo(PathCompletion completion) {
    // Stored before the stop, so the completion is in place even if the recorder signals the end
    // from within stopRecording().
    m_finished = std::move(completion);
    m_camera->stopRecording();
}

void OVRINVideoManagerzqv::ovrin_cancelRecordingVideoWithFileName(const QString& name) {
    // The path is rebuilt from the name, so the name must be the one the recording was started
    // with.
    const QString path = ovrin_videoPathWithFileName(name);
    if (!path.isNull() && QFile::remove(path))
        platform::Log::info(kVideoLog, QStringLiteral("remove succeed!"));
}

void OVRINVideoManagerzqv::exit() { m_camera->stopSession(); }

void OVRINVideoManagerzqv::recordingFinished(const QString& path) {
    if (getFileSize(path) <= 0)
        return;
    const QUrl converted = convertMp4(QUrl::fromLocalFile(path));
    if (converted.isEmpty())
        return;
    const QString recorded = converted.toLocalFile();
    // The callback runs inside compressVideo, before it returns, and only after a successful copy;
    // when the copy fails, the recording stays on disk.
    compressVideo(recorded, [this, recorded](const QString& output) {
        if (!output.isEmpty() && m_finished)
            m_finished(output);
        if (QFileInfo::exists(recorded))
            OVRINFileToolzqv::removeFileAtPath(recorded);
    });
}

double OVRINVideoManagerzqv::getFileSize(const QString& path) {
    const QFileInfo info(path);
    // Divides twice by 1024, so 1572864 bytes give 1.5; a folder or a missing file gives 0.
    const double megabytes = info.isFile() ? double(info.size()) / 1024.0 / 1024.0 : 0;
    platform::Log::info(kVideoLog, QStringLiteral("file size : %1").arg(megabytes, 0, 'f', 6));
    return megabytes;
}

QUrl OVRINVideoManagerzqv::convertMp4(const QUrl& url) {
    const QString path = url.toLocalFile();
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    const QString target = info.dir().filePath(info.completeBaseName() + QStringLiteral(".mp4"));
    // A recording made here already ends in .mp4, so target equals path and nothing is copied;
    // clip.mov would be copied to clip.mp4 beside it.
    if (target != path && !OVRINFileToolzqv::copyFileAtPath(path, target))
        return {};
    return QUrl::fromLocalFile(target);
}

QString OVRINVideoManagerzqv::compressVideo(const QString& path, PathCompletion finished) {
    const QString output = ovrin_videoPathWithFileName(OVRINDateFormatterzqv::stringFromDate(QDateTime::currentDateTime()));
    if (output.isNull() || !OVRINFileToolzqv::copyFileAtPath(path, output))
        return {};
    getFileSize(output);
    if (finished)
        finished(output);
    return output;
}

QString OVRINVideoManagerzqv::ovrin_videoPathWithFileName(const QString& name) {
    const QString folder = OVRINFileToolzqv::chatFolder(QStringLiteral("Video"));
    if (folder.isNull())
        return {};
    return QDir(folder).filePath(OVRINFileToolzqv::safeFileName(name) + QStringLiteral(".mp4"));
}

QString OVRINVideoManagerzqv::videoPathForMP4(const QString& mediaPath) {
    // Only the last extension is dropped, as the path builder adds .mp4 itself: clip.mov leads to
    // clip.mp4, not clip.mov.mp4.
    return ovrin_videoPathWithFileName(QFileInfo(OVRINFileToolzqv::nameForAddress(mediaPath)).completeBaseName());
}

QString OVRINVideoManagerzqv::ovrin_receiveVideoPathWithFileKey(const QString& fileKey) {
    return ovrin_videoPathWithFileName(fileKey);
}
