#include "platform/media/VideoFrameStream.h"

#include "platform/media/MediaModule.h"

#include <QFileInfo>
#include <QTimer>
#include <QUrl>

namespace platform {

VideoFrameStream::VideoFrameStream(const QString& path, QObject* parent) : QObject(parent), m_path(path) {}

VideoFrameStream::~VideoFrameStream() {
    if (m_player)
        m_player->stop();
}

void VideoFrameStream::start() {
    if (m_player || m_cancelled)
        return;
    MediaModule* media = QFileInfo(m_path).isFile() ? mediaModule() : nullptr;
    if (!media) {
        QTimer::singleShot(0, this, [this] { finish(); });
        return;
    }
    MediaPlayback::Callbacks callbacks;
    callbacks.picture = [this](const QImage& image) {
        if (m_cancelled || m_finished)
            return;
        ++m_frames;
        emit frameDecoded(image);
    };
    callbacks.status = [this](MediaPlayback::Status status) {
        if (status == MediaPlayback::Status::Ended || status == MediaPlayback::Status::Invalid)
            finish();
        else if (status == MediaPlayback::Status::Loaded && !m_player->hasVideo())
            finish();
    };
    callbacks.failed = [this](const QString&) { finish(); };
    m_player = media->createPlayback(false, std::move(callbacks));
    m_player->setSource(QUrl::fromLocalFile(m_path));
    m_player->play();
}
void VideoFrameStream::cancel() {
    m_cancelled = true;
    if (m_player)
        m_player->stop();
}

void VideoFrameStream::finish() {
    if (m_cancelled || m_finished)
        return;
    m_finished = true;
    if (m_player)
        m_player->stop();
    emit finished();
}

} // namespace platform
