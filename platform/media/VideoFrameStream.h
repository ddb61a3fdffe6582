#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <memory>

namespace platform {

class MediaPlayback;

// The pictures of a local video file one after the other, silently and at the file's own
// pace, for views that show a moving picture without a player (Qt Multimedia decodes on
// threads of its own; pictures and the end arrive on the main thread). A file without a
// picture ends at once. Main thread only.
class VideoFrameStream : public QObject {
    Q_OBJECT
public:
    explicit VideoFrameStream(const QString& path, QObject* parent = nullptr);
    ~VideoFrameStream() override;

    QString path() const { return m_path; }
    void start();
    // Stops; no picture and no end follow.
    void cancel();
    bool isCancelled() const { return m_cancelled; }
    bool isFinished() const { return m_finished; }
    qint64 framesDelivered() const { return m_frames; }

signals:
    void frameDecoded(const QImage& image);
    // The file ran to its end, or could not be read.
    void finished();

private:
    void finish();

    QString m_path;
    std::unique_ptr<MediaPlayback> m_player;
    qint64 m_frames = 0;
    bool m_cancelled = false;
    bool m_finished = false;
};

} // namespace platform
