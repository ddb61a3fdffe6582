#include "platform/media/MediaProbe.h"

#include "platform/media/WavFile.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <functional>
#include <memory>

namespace platform {
namespace {

struct ProbeAnswer {
    std::optional<double> duration;
    std::optional<QImage> frame;
};

// Loads the file in a media player on a thread of its own and waits there until `done`
// says the answer is complete, the player fails or the time runs out.
ProbeAnswer probeMedia(const QString& path, bool wantFrame, std::chrono::milliseconds timeout) {
    ProbeAnswer answer;
    if (!QFileInfo(path).isFile())
        return answer;
    QThread thread;
    QObject::connect(&thread, &QThread::started, [&] {
        QEventLoop loop;
        QMediaPlayer player;
        QVideoSink sink;
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(&player, &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
        QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &loop, [&](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::InvalidMedia) {
                loop.quit();
                return;
            }
            if (status == QMediaPlayer::LoadedMedia && !wantFrame) {
                if (player.duration() > 0)
                    answer.duration = player.duration() / 1000.0;
                loop.quit();
            }
        });
        if (wantFrame) {
            player.setVideoOutput(&sink);
            QObject::connect(&sink, &QVideoSink::videoFrameChanged, &loop, [&](const QVideoFrame& frame) {
                const QImage image = frame.toImage();
                if (!image.isNull()) {
                    answer.frame = image;
                    loop.quit();
                }
            });
            QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &loop, [&](QMediaPlayer::MediaStatus status) {
                if (status == QMediaPlayer::LoadedMedia)
                    player.play();
            });
        }
        player.setSource(QUrl::fromLocalFile(path));
        limit.start(timeout);
        loop.exec();
        player.stop();
        thread.quit();
    });
    thread.start();
    thread.wait();
    return answer;
}

} // namespace

std::optional<double> MediaProbe::durationSeconds(const QString& path, std::chrono::milliseconds timeout) {
    if (const std::optional<WavFile::Contents> wav = WavFile::readHeader(path))
        return wav->durationSeconds();
    return probeMedia(path, false, timeout).duration;
}

std::optional<QImage> MediaProbe::firstVideoFrame(const QString& path, std::chrono::milliseconds timeout) {
    return probeMedia(path, true, timeout).frame;
}

} // namespace platform
