#pragma once

#include "chat/core/media/QZRRecordManagerDelegate.h"
#include "platform/media/AudioPlayer.h"
#include "platform/media/AudioRecorder.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>


// A failed start of a recording.
struct OVRINRecordErrorzqv {
    qint64 code = 0;   // 122 no microphone permission, 123 the recorder could not be made
    QString domain;    // the localised reason
};

// The app's one voice recorder and one voice player, and the folder of voice files
// ("Recoder" among the owner's chat folders). Recordings are WAV (8000 Hz, mono, 16-bit);
// a finished recording is converted to an AMR file of the same name beside it, and that
// path is handed back; a conversion that fails fails the recording (no path), so nothing
// is uploaded. Received voice files are fetched once and kept under a name derived from
// their whole address. Main thread only; completions come on the main thread.
class OVRINRecordManagerzqv : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kNoPermissionCode = 122;
    static constexpr qint64 kRecorderFailedCode = 123;
    // The text the stop completion gets for a recording shorter than recordMinDuration().
    static inline const QString kShortRecord = QStringLiteral("shortRecord");

    using StartCompletion = std::function<void(const std::optional<OVRINRecordErrorzqv>& error)>;
    // The AMR path, kShortRecord, or a null text for a failure.
    using StopCompletion = std::function<void(const QString& result)>;
    using PathCompletion = std::function<void(const QString& path)>;
    // Shows the "no microphone permission" alert (installed by the screens at start-up).
    using PermissionAlertPresenter =
        std::function<void(const QString& title, const QString& message, const QString& button)>;

    static OVRINRecordManagerzqv& shareManager();
    static void setPermissionAlertPresenter(PermissionAlertPresenter presenter);

    // ---- recording -----------------------------------------------------------------------
    // Starts recording into recorderPathWithFileName(name). Without permission: the alert,
    // then error 122. While a recording runs: that one is cancelled and nothing starts (the
    // completion is not called).
    void startRecordingWithFileName(const QString& fileName, StartCompletion completion = {});
    bool canRecord() const;
    // Ends the recording: a too-short one gives kShortRecord and is dropped; otherwise,
    // once the recorder has finished, the AMR path (none when recording or conversion
    // failed). Without a running recording nothing happens.
    void ovrin_stopRecordingWithCompletion(StopCompletion completion);
    void ovrin_cancelCurrentRecording();
    // Cancels, then deletes the name's WAV file (its AMR file stays).
    void ovrin_removeCurrentRecordFile(const QString& fileName);
    static double recordMinDuration() { return 1.0; }

    platform::AudioRecorder* recorder() const { return m_recorder.get(); }
    QDateTime startDate() const { return m_startDate; }
    QDateTime endDate() const { return m_endDate; }
    const QVariantMap& recordSetting();

    // ---- paths -----------------------------------------------------------------------------
    static QString recorderMainPath();
    static QString recorderPathWithFileName(const QString& fileName);      // + ".wav"
    static QString recorderPathWithFilePath(const QString& filePath);      // its last component
    static QString ovrin_receiveVoicePathWithFileKey(const QString& fileKey);
    static QString ovrin_receiveVoicePathWithFilePath(const QString& filePath);

    // ---- playback --------------------------------------------------------------------------
    // Plays a local WAV file once, replacing (without a report) a playback in progress.
    void ovrin_startPlayRecorder(const QString& path);
    // Stops and drops the player; the play delegate is not told.
    void ovrin_stopPlayRecorder(const QString& path = QString());
    void pause();
    platform::AudioPlayer* player() const { return m_player.get(); }
    QObject* playDelegateObject() const { return m_playDelegateObject; }
    // Told at the end of the next playbacks; held weakly.
    template <class T>
    void setPlayDelegate(T* delegate) {
        m_playDelegateObject = delegate;
        m_playDelegate = delegate;
    }
    void setPlayDelegate(std::nullptr_t) {
        m_playDelegateObject.clear();
        m_playDelegate = nullptr;
    }

    // Whole seconds of a media file; 0 without a readable duration.
    static quint64 ovrin_durationWithVideo(const QString& fileUrl);

    // A local copy of a received voice file: at once when it is already kept, else after
    // fetching it (written whole, or not at all); a null path on failure.
    void ovrin_getAuidoPathWithFileUrl(const QString& fileUrl, PathCompletion completion);

private:
    OVRINRecordManagerzqv();
    void onRecorderFinished(bool success);
    void onPlayerFinished();

    QDateTime m_startDate;
    QDateTime m_endDate;
    StopCompletion m_recordFinish;
    std::unique_ptr<platform::AudioRecorder> m_recorder;
    std::unique_ptr<platform::AudioPlayer> m_player;
    QPointer<QObject> m_playDelegateObject;
    QZRRecordManagerDelegate* m_playDelegate = nullptr;
    QVariantMap m_recordSetting;
};
