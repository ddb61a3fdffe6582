#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

namespace sandbox {

// The teacher's picture and sound of a live room, made up as it plays: colour bars that
// scroll sideways, 360 x 640 at 25 frames a second, each frame a JPEG picture, and a
// 440 Hz tone as 16-bit PCM at 48 kHz, mono, in 20 ms blocks (the room wire's formats).
// Runs only between start() and stop(); its signals arrive on the main thread.
class TeacherStream : public QObject {
    Q_OBJECT
public:
    static constexpr int kWidth = 360;
    static constexpr int kHeight = 640;
    static constexpr int kFramesPerSecond = 25;
    static constexpr int kToneHz = 440;

    explicit TeacherStream(QObject* parent = nullptr);
    ~TeacherStream() override;

    bool start(QString* error = nullptr);
    void stop();
    bool isRunning() const { return m_pipeline != nullptr; }

signals:
    void videoFrame(const QByteArray& jpeg);
    void audioBlock(const QByteArray& pcm);

private:
    struct Pipeline;
    std::unique_ptr<Pipeline> m_pipeline;
};

} // namespace sandbox
