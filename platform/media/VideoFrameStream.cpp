#include "platform/media/VideoFrameStream.h"

#include <QFileInfo>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace platform {

VideoFrameStream::VideoFrameStream(const QString& path, QObject* parent) : QObject(parent), m_path(path) {}

VideoFrameStream::~VideoFrameStream() {
    if (m_player)
        m_player->stop();
}

void VideoFrameStream::start() {
    if (m_player || m_cancelled)
        return;
    if (!QFileInfo(m_path).isFile()) {
        QTimer::singleShot(0, this, [this] { finish(); });
        return;
    }
    m_player = new QMediaPlayer(this);
    m_sink = new QVideoSink(this);
    m_player->setVideoOutput(m_sink);
    connect(m_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
        if (m_cancelled || m_finished)
            return;
        const QImage image = frame.toImage();
        if (image.isNull())
            return;
        ++m_frames;
        emit frameDecoded(image);
    });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
            finish();
        else if (status == QMediaPlayer::LoadedMedia && !m_player->hasVideo())
            finish();
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this] { finish(); });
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
