#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

// The one voice that plays in the conversation: which message it belongs to and the row
// showing it. Starting another voice tells the row that showed the earlier one, so that
// exactly one row shows the playing look; a reused row asks whether its message plays.
class ChatVoicePlayback : public QObject {
    Q_OBJECT
public:
    static ChatVoicePlayback& shared();

    // Fetches the voice, decodes it to WAV and plays it; `started` runs once it plays.
    // The owner is told through `stopped` when it ends or another voice takes over (also
    // one asked for later while this one is still being fetched), and through `failed`
    // when the voice could not be fetched or decoded.
    void play(const QString& key, const QString& fileUrl, QObject* owner, std::function<void()> started,
              std::function<void()> stopped, std::function<void()> failed = {});
    bool isPlaying(const QString& key) const { return !m_key.isEmpty() && m_key == key; }
    QString playingKey() const { return m_key; }
    // Stops the playback (the owner is told).
    void stop();

    // The identity of a message's voice.
    static QString keyOf(const QString& id, const QString& fileUrl, double sendTime);

private:
    ChatVoicePlayback() = default;
    void finished();

    QString m_key;
    QPointer<QObject> m_owner;
    std::function<void()> m_stopped;
    quint64 m_request = 0;
    // The voice asked for last while it is fetched: its owner, told when another takes over.
    QPointer<QObject> m_waitingOwner;
    std::function<void()> m_waitingStopped;
};
