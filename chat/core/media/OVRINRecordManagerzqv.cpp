/*
 * Records voice messages to WAV, converts them to AMR and plays voice files, with at most one
 * recorder and one player held at a time. A recording runs from the permission check through start
 * and stop to onRecorderFinished, which converts the file and calls the completion kept by the
 * stop call. Cancelling cuts that chain, so neither conversion nor completion follows. Playback is
 * separate: a new voice replaces the one playing, and a natural end is reported to the play
 * delegate.
 */
#include "chat/core/media/OVRINRecordManagerzqv.h"

#include "chat/core/media/ChatDownloads.h"
#include "chat/core/media/OVRINFileToolzqv.h"
#include "chat/core/media/OVRINVoiceConverterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/media/MediaPermissions.h"
#include "platform/media/MediaProbe.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

const QString kVoiceCategory = QStringLiteral("chat");

// Holds the alert callback outside the manager. It is empty until set, and a refused recording
// then reports through its completion alone.
OVRINRecordManagerzqv::PermissionAlertPresenter& voicePermissionPresenter() {
    static OVRINRecordManagerzqv::PermissionAlertPresenter presenter;
    return presenter;
}

// Replaces the last extension and keeps the folder: "/v/a.b.wav" with "amr" gives "/v/a.b.amr".
QString voiceWithExtension(const QString& path, const QString& extension) {
    const QFileInfo info(path);
    return QDir(info.path()).filePath(info.completeBaseName() + QLatin1Char('.') + extension);
}

} // namespace

OVRINRecordManagerzqv& OVRINRecordManagerzqv::shareManager() {
    static OVRINRecordManagerzqv* manager = new OVRINRecordManagerzqv();
    return *manager;
}

OVRINRecordManagerzqv::OVRINRecordManagerzqv() = default;

void OVRINRecordManagerzqv::setPermissionAlertPresenter(PermissionAlertPresenter presenter) {
    voicePermissionPresenter() = std::move(presenter);
}

// Fetched at first use and kept; an empty map would be fetched again on the next call.
const QVariantMap& OVRINRecordManagerzqv::recordSetting() {
    if (m_recordSetting.isEmpty())
        m_recordSetting = OVRINVoiceConverterzqv::ovrin_GetAudioRecorderSettingDict();
    return m_recordSetting;
}

// Asked again at each start, since the result is not kept here.
bool OVRINRecordManagerzqv::canRecord() const {
    return platform::MediaPermissions::requestAccess(platform::MediaPermissions::Device::Microphone);
}

void OVRINRecordManagerzqv::startRecordingWithFileName(const QString& fileName, StartCompletion completion) {
    if (!canRecord()) {
        const QString title = NSLocalizedString(QStringLiteral("Chat_No_Permissions"));
        if (const auto& present = voicePermissionPresenter())
            present(title, NSLocalizedString(QStringLiteral("Chat_Open_Permissions")),
                    NSLocalizedString(QStringLiteral("Btn_Confirm")));
        if (completion)
            completion(OVRINRecordErrorzqv{kNoPermissionCode, title});
        return;
    }
    if (m_recorder && m_recorder->isRecording()) {
        ovrin_cancelCurrentRecording();
        return;
    }
    const QString path = recorderPathWithFileName(fileName);
    platform::PcmFormat format;
    const QVariantMap& settings = recordSetting();
    // The settings are a loosely typed map: a missing key reads as 0, and a rate stored as a
    // floating-point number is cut to a whole one.
    format.sampleRate = int(settings.value(QStringLiteral("sampleRate")).toDouble());
    format.bitsPerSample = settings.value(QStringLiteral("bitsPerSample")).toInt();
    format.channels = settings.value(QStringLiteral("channels")).toInt();
    // Held locally until recording has begun, so a failed start leaves m_recorder as it was and
    // the new recorder is destroyed on return.
    auto recorder = std::make_unique<platform::AudioRecorder>(path, format);
    recorder->setMeteringEnabled(true);
    QString error;
    // A null folder would make the path relative to the working directory, so it is tested before
    // record() opens the file; in that case the logged error text is empty.
    if (recorderMainPath().isNull() || !recorder->record(&error)) {
        platform::Log::warn(kVoiceCategory, QStringLiteral("the recorder could not start: ") + error);
        if (completion)
            completion(OVRINRecordErrorzqv{kRecorderFailedCode, NSLocalizedString(QStringLiteral("error.initRecorderFail"))});
        return;
    }
    // Taken after record() succeeded, so the time spent starting the device does not count towards
    // the length.
    m_startDate = platform::Clock::now();
    QObject::connect(recorder.get(), &platform::AudioRecorder::finishedRecording, this,
                     &OVRINRecordManagerzqv::onRecorderFinished);
    QObject::connect(recorder.get(), &platform::AudioRecorder::encodeErrorDidOccur, this, [](const QString&) {
        platform::Log::warn(kVoiceCategory, QStringLiteral("audioRecorderEncodeErrorDidOccur"));
    });
    m_recorder = std::move(recorder);
    if (completion)
        completion(std::nullopt);
}

void OVRINRecordManagerzqv::ovrin_stopRecordingWithCompletion(StopCompletion completion) {
    m_endDate = platform::Clock::now();
    if (!m_recorder || !m_recorder->isRecording())
        return;
    // Milliseconds become seconds: 850 ms is 0.85. A recording of exactly the minimum length is
    // accepted, as the test below is strict.
    const double seconds = m_startDate.msecsTo(m_endDate) / 1000.0;
    if (recordMinDuration() > seconds) {
        // The completion receives the kShortRecord marker in place of a path, so callers compare
        // with it before treating the text as a file.
        if (completion)
            completion(kShortRecord);
        ovrin_cancelCurrentRecording();
        platform::Log::info(kVoiceCategory, QStringLiteral("record time duration is too short"));
        return;
    }
    // Stored before stop() because onRecorderFinished takes it from there, and that report may
    // arrive during the call.
    m_recordFinish = std::move(completion);
    platform::Log::info(kVoiceCategory, QStringLiteral("record time duration :%1").arg(seconds, 0, 'f', 6));
    m_recorder->stop();
}

// Reached through the recorder's finished signal, for a requested stop as well as for an end
// nobody asked for; in the second case no completion is stored and the result is dropped.
void OVRINRecordManagerzqv::onRecorderFinished(bool success) {
    if (!m_recorder)
        return;
    const QString wavPath = m_recorder->path();
    const QString amrPath = voiceWithExtension(wavPath, QStringLiteral("amr"));
    // A recording that could not be converted is not sent: there is no AMR file to upload.
    const bool converted = success && OVRINVoiceConverterzqv::ConvertWavToAmr(wavPath, amrPath);
    if (success && !converted)
        platform::Log::warn(kVoiceCategory, QStringLiteral("the recording could not be converted to AMR"));
    // Moved out and cleared, and the recorder released, before the call, so a completion that
    // starts the next recording finds the manager idle and its own state is not overwritten
    // afterwards.
    StopCompletion finish = std::move(m_recordFinish);
    m_recordFinish = {};
    m_recorder.reset();
    // Success passes the AMR path; a failed recording or conversion passes an empty text.
    if (finish)
        finish(converted ? amrPath : QString());
}

void OVRINRecordManagerzqv::ovrin_cancelCurrentRecording() {
    if (m_recorder) {
        // Disconnected before stop(), since the finish report would otherwise convert the
        // abandoned recording and call its completion. The WAV file stays on disk;
        // ovrin_removeCurrentRecordFile deletes it.
        QObject::disconnect(m_recorder.get(), nullptr, this, nullptr);
        if (m_recorder->isRecording())
            m_recorder->stop();
    }
    m_recorder.reset();
    m_recordFinish = {};
}

void OVRINRecordManagerzqv::ovrin_removeCurrentRecordFile(const QString& fileName) {
    // Recording ends first, so the file is not deleted while the recorder still writes to it.
    ovrin_cancelCurrentRecording();
    const QString path = recorderPathWithFileName(fileName);
    if (OVRINFileToolzqv::fileExistsAtPath(path))
        OVRINFileToolzqv::removeFileAtPath(path);
}

QString OVRINRecordManagerzqv::recorderMainPath() { return OVRINFileToolzqv::chatFolder(QStringLiteral("Recoder")); }

// The extension is added after cleaning and on top of one already there: "12" gives "12.wav",
// "a.amr" gives "a.amr.wav".
QString OVRINRecordManagerzqv::recorderPathWithFileName(const QString& fileName) {
    return QDir(recorderMainPath()).filePath(OVRINFileToolzqv::safeFileName(fileName) + QStringLiteral(".wav"));
}

// Keeps the name's own extension and discards its folder, so "/old/x.amr" is looked up as "x.amr"
// among the current owner's recordings.
QString OVRINRecordManagerzqv::recorderPathWithFilePath(const QString& filePath) {
    return QDir(recorderMainPath()).filePath(OVRINFileToolzqv::safeFileName(filePath));
}

QString OVRINRecordManagerzqv::ovrin_receiveVoicePathWithFileKey(const QString& fileKey) {
    return recorderPathWithFileName(fileKey);
}

QString OVRINRecordManagerzqv::ovrin_receiveVoicePathWithFilePath(const QString& filePath) {
    return recorderPathWithFilePath(filePath);
}

void OVRINRecordManagerzqv::ovrin_startPlayRecorder(const QString& path) {
    // The replaced player is disconnected first, so the delegate hears nothing about a voice cut
    // short by another.
    if (m_player) {
        QObject::disconnect(m_player.get(), nullptr, this, nullptr);
        m_player->stop();
        m_player.reset();
    }
    QString error;
    std::unique_ptr<platform::AudioPlayer> player = platform::AudioPlayer::create(path, &error);
    if (!player) {
        platform::Log::warn(kVoiceCategory, QStringLiteral("the voice file cannot be played: ") + error);
        return;
    }
    QObject::connect(player.get(), &platform::AudioPlayer::finishedPlaying, this, &OVRINRecordManagerzqv::onPlayerFinished);
    player->prepareToPlay();
    // The player is kept once it really plays; otherwise the local pointer destroys it and
    // m_player stays empty.
    if (!player->play())
        return;
    m_player = std::move(player);
}

// The delegate is told last, when m_player is already empty, so it can start the next voice from
// inside the callback.
void OVRINRecordManagerzqv::onPlayerFinished() {
    if (m_player) {
        QObject::disconnect(m_player.get(), nullptr, this, nullptr);
        m_player->stop();
        // Dropped on the next turn: the report comes from inside the player.
        m_player.release()->deleteLater();
    }
    if (m_playDelegateObject && m_playDelegate)
        m_playDelegate->ovrin_voiceDidPlayFinished();
}

// The argument is ignored: whatever is playing stops, and the delegate is not told.
void OVRINRecordManagerzqv::ovrin_stopPlayRecorder(const QString&) {
    if (!m_player)
        return;
    QObject::disconnect(m_player.get(), nullptr, this, nullptr);
    m_player->stop();
    m_player.reset();
}

void OVRINRecordManagerzqv::pause() {
    if (m_player)
        m_player->pause();
}

// Accepts a file URL or a plain path. Fractions are cut off, so 3.9 seconds give 3 and 0.6 gives
// 0, which is also the answer for an unreadable duration.
quint64 OVRINRecordManagerzqv::ovrin_durationWithVideo(const QString& fileUrl) {
    const QUrl url(fileUrl);
    const QString path = url.isLocalFile() ? url.toLocalFile() : fileUrl;
    const std::optional<double> seconds = platform::MediaProbe::durationSeconds(path);
    return seconds && *seconds > 0 ? quint64(*seconds) : 0;
}

void OVRINRecordManagerzqv::ovrin_getAuidoPathWithFileUrl(const QString& fileUrl, PathCompletion completion) {
    const QString folder = recorderMainPath();
    if (folder.isNull() || fileUrl.isEmpty()) {
        if (completion)
            completion(QString());
        return;
    }
    // The name is a digest of the address, so asking for the same voice again leads to the same
    // file in the owner's folder.
    ChatDownloads::shared().fetch(fileUrl, QDir(folder).filePath(OVRINFileToolzqv::nameForAddress(fileUrl)),
                                  std::move(completion));
}
