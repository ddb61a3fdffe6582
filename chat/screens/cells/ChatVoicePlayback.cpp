/*
 * Runs one voice at a time through three steps: fetch the file, convert it to WAV if needed, then
 * hand it to the record manager. A request waiting for its file is kept apart from the voice that
 * plays, so the playing row is disturbed only once the new file is ready. Both the manager's end
 * report and stop() finish through the same cleanup.
 */
#include "chat/screens/cells/ChatVoicePlayback.h"

#include "chat/core/media/OVRINRecordManagerzqv.h"
#include "chat/core/media/OVRINVoiceConverterzqv.h"

#include <QFileInfo>
#include <utility>

namespace {

// Hears the end of a playback from the voice manager.
class ChatVoiceEndListener : public QObject, public QZRRecordManagerDelegate {
public:
    std::function<void()> onEnd;
    void ovrin_voiceDidPlayFinished() override {
        if (onEnd)
            onEnd();
    }
};

ChatVoiceEndListener& chatVoiceEndListener() {
    // Allocated once and not deleted, so the manager's delegate pointer stays valid until the
    // process ends.
    static auto* listener = new ChatVoiceEndListener;
    return *listener;
}

} // namespace

ChatVoicePlayback& ChatVoicePlayback::shared() {
    static auto* playback = new ChatVoicePlayback;
    return *playback;
}

QString ChatVoicePlayback::keyOf(const QString& id, const QString& fileUrl, double sendTime) {
    // The time loses its fraction: id "7", url "a.amr" and time 12.9 give "7|a.amr|12".
    return id + u'|' + fileUrl + u'|' + QString::number(qint64(sendTime));
}

void ChatVoicePlayback::play(const QString& key, const QString& fileUrl, QObject* owner, std::function<void()> started,
                             std::function<void()> stopped, std::function<void()> failed) {
    // Numbers the request so that an answer arriving after a newer play() is recognised and
    // dropped.
    const quint64 request = ++m_request;
    QPointer<QObject> alive(owner);
    // A voice still being fetched gives way to this one: its row goes back to rest.
    if (auto waiting = std::exchange(m_waitingStopped, nullptr); waiting && m_waitingOwner && m_waitingOwner != owner)
        waiting();
    m_waitingOwner = alive;
    // Copied here because the lambda below takes the original by move.
    m_waitingStopped = stopped;
    OVRINRecordManagerzqv::shareManager().ovrin_getAuidoPathWithFileUrl(
        fileUrl, [this, request, key, alive, started = std::move(started), stopped = std::move(stopped),
                  failed = std::move(failed)](const QString& path) mutable {
            if (request != m_request)
                return;
            // The request no longer waits; left set, the next play() from another owner would call
            // this callback as well.
            m_waitingStopped = nullptr;
            m_waitingOwner.clear();
            const QFileInfo info(path);
            // The WAV goes beside the fetched file: "/v/a.amr" becomes "/v/a.wav".
            const QString wav = info.path() + u'/' + info.completeBaseName() + QStringLiteral(".wav");
            if (path.isEmpty()
                || (info.suffix().compare(QLatin1String("wav"), Qt::CaseInsensitive) != 0
                    && !OVRINVoiceConverterzqv::ConvertAmrToWav(path, wav))) {
                // The playing voice's key and callback have not been replaced yet, so a failure
                // leaves them as they were.
                if (failed && alive)
                    failed();
                return;
            }
            // The row that showed the earlier voice goes back to rest.
            auto earlierStopped = std::move(m_stopped);
            // Read before m_owner is overwritten, since it decides whether the earlier row may
            // still be called.
            const bool earlierAlive = bool(m_owner);
            m_key = key;
            m_owner = alive;
            m_stopped = std::move(stopped);
            // Called after the new key is in place, so the earlier row already gets false from
            // isPlaying().
            if (earlierStopped && earlierAlive)
                earlierStopped();
            ChatVoiceEndListener& listener = chatVoiceEndListener();
            listener.onEnd = [this] { finished(); };
            OVRINRecordManagerzqv& manager = OVRINRecordManagerzqv::shareManager();
            manager.setPlayDelegate(&listener);
            manager.ovrin_startPlayRecorder(info.suffix().compare(QLatin1String("wav"), Qt::CaseInsensitive) == 0 ? path : wav);
            if (started && alive)
                started();
        });
}

void ChatVoicePlayback::stop() {
    OVRINRecordManagerzqv::shareManager().ovrin_stopPlayRecorder();
    finished();
}

void ChatVoicePlayback::finished() {
    // The state is moved out and cleared before the callback runs, so the row sees no voice
    // playing and may start another. A second call finds no callback and does nothing.
    auto stopped = std::move(m_stopped);
    const bool ownerAlive = bool(m_owner);
    m_stopped = nullptr;
    m_owner.clear();
    m_key.clear();
    if (stopped && ownerAlive)
        stopped();
}
