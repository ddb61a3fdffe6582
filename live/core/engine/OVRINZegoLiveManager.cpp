/*
 * Wraps the real-time engine for a live room: it logs in, plays the host's stream onto a display
 * layer, plays the co-hosts' streams and publishes the viewer's own. updateToken stores the ids
 * and logs in; the engine's room and stream events then start or stop playback and run the blocks.
 * Decoded pictures are filtered by stream id under m_renderMutex, then queued to this object's
 * thread, where display passes them to the layer. The m_isPlay flag ties the two paths together:
 * pictures are shown only while the host's stream is being played.
 */
#include "live/core/engine/OVRINZegoLiveManager.h"

#include "config/OVRINGeneralConfigSettingzqv.h"
#include "platform/core/DeploymentConfig.h"
#include "platform/core/Log.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaObject>

using platform::rtc::RtcRoomState;
using platform::rtc::RtcStream;

namespace {

const QString kEngineLogCategory = QStringLiteral("live");
// Stream ids with this ending, such as "7_cohost", are handled as co-host streams in the stream
// events below.
const QString kCoHostSuffix = QStringLiteral("_cohost");

// The quality level's symbol in the diagnostic line.
QString qualitySymbol(int level) {
    static const QStringList symbols = {QStringLiteral("☀️"), QStringLiteral("⛅️"), QStringLiteral("☁️"),
                                        QStringLiteral("🌧"), QStringLiteral("❌")};
    // Levels 0 to 4 have a symbol; any other number gives an empty string, since at() needs a
    // valid index.
    return level >= 0 && level < symbols.size() ? symbols.at(level) : QString();
}

} // namespace

const QString OVRINZegoLiveManager::kMultitaskMethod = QStringLiteral("liveroom.video.enable_ios_multitask");

OVRINZegoLiveManager::OVRINZegoLiveManager() {
    appendLog(QStringLiteral("engine wrapper created"));
    platform::rtc::RtcEngineProfile profile;
    // Text that is no number, or one too large for 32 bits, becomes 0, as toUInt returns 0 when it
    // cannot convert.
    profile.appID = quint32(platform::DeploymentConfig::string(QStringLiteral("liveEngineAppId")).toUInt());
    profile.scenario = int(kScenario);
    profile.server =
        QUrl(OVRINGeneralConfigSettingzqv::settingConfig().value(QStringLiteral("market_socketUrl")).toString());
    m_engine = platform::rtc::RtcEngine::create(profile, this);
    // The wrapper stays usable without an engine: the methods test m_engine and skip the engine
    // part, while flags and ids are still kept.
    if (!m_engine)
        return;
    m_engine->enableHardwareDecoder(true);
    m_engine->enableCustomVideoRender(
        true, {platform::rtc::RtcVideoBufferType(m_bufferType), m_frameFormatSeries});
    // From here on decoded pictures come to onRemoteVideoFrameImage, which brings them to the
    // display layer.
    m_engine->setCustomVideoRenderHandler(this);
    m_engine->startSoundLevelMonitor();
}

OVRINZegoLiveManager::~OVRINZegoLiveManager() {
    // The media threads stop before this object goes.
    m_engine.reset();
    appendLog(QStringLiteral("engine wrapper released"));
}

// A temporary wrapper creates the engine with the usual profile and releases it at once, without a
// room or a token.
void OVRINZegoLiveManager::warmUp() { OVRINZegoLiveManager().destroy(); }

// ---- room -----------------------------------------------------------------------------------

void OVRINZegoLiveManager::updateToken(const QString& token, const QString& userId, const QString& userName,
                                       const QString& roomId, const QString& playStreamId,
                                       const QString& publishStreamId, unsigned type,
                                       platform::media::SampleBufferDisplayLayer* displayLayer) {
    // The ids, the type and the layer are all stored before the login, since the events it brings
    // are judged by them.
    m_zegoToken = token;
    m_userId = userId;
    m_userName = userName;
    m_roomId = roomId;
    m_playStreamId = playStreamId;
    m_publishStreamId = publishStreamId;
    m_type = type;
    m_displayLayer = displayLayer;
    {
        // The frame callback reads m_renderStreamId and not m_playStreamId, so this copy alone
        // needs the lock. Both must change together, or pictures of the new stream would be
        // refused.
        QMutexLocker lock(&m_renderMutex);
        m_renderStreamId = playStreamId;
    }
    logoutRoom();
    loginRoom();
}

void OVRINZegoLiveManager::loginRoom() {
    appendLog(QStringLiteral("login room %1 as %2").arg(m_roomId, m_userId));
    if (m_engine)
        m_engine->loginRoom(m_roomId, {m_userId, m_userName}, {m_zegoToken});
}

void OVRINZegoLiveManager::logoutRoom() {
    appendLog(QStringLiteral("logout room %1").arg(m_roomId));
    if (m_engine)
        m_engine->logoutRoom(m_roomId);
}

void OVRINZegoLiveManager::pullStreams() {
    if (m_engine)
        m_engine->startPlayingStream(m_playStreamId);
    // display shows pictures while this is set; it is set even when there is no engine.
    m_isPlay = true;
}

void OVRINZegoLiveManager::stopPullStreams() {
    if (m_engine)
        m_engine->stopPlayingStream(m_playStreamId);
    // Pictures still queued from the stopped stream are dropped by display from here on.
    m_isPlay = false;
}

// Leaves m_isPlay alone, as that flag stands for the host's stream. Should such a stream carry
// pictures, they are refused because their id differs from m_renderStreamId.
void OVRINZegoLiveManager::pullAudioStreams(const QString& streamId) {
    if (m_engine)
        m_engine->startPlayingStream(streamId);
}

void OVRINZegoLiveManager::stopStreams(const QString& streamId) {
    if (m_engine)
        m_engine->stopPlayingStream(streamId);
}

void OVRINZegoLiveManager::stop() {
    if (m_engine)
        m_engine->stopPlayingStream(m_playStreamId);
    appendLog(QStringLiteral("stop"));
    logoutRoom();
}

void OVRINZegoLiveManager::destroy() {
    // Nothing here makes another engine afterwards, so later calls skip the engine; joining a room
    // again takes a new wrapper.
    m_engine.reset();
    appendLog(QStringLiteral("engine destroyed"));
}

// ---- publishing ------------------------------------------------------------------------------

void OVRINZegoLiveManager::startPublish(bool muted) {
    // Publishing already under way is ended first, so a second call restarts it instead of running
    // beside it.
    endPublish();
    if (!m_engine)
        return;
    // The camera is off before the stream starts, so the viewer takes part with sound alone.
    m_engine->enableCamera(false);
    // Muted before the stream starts, so that no sound goes out in between.
    if (muted)
        m_engine->mutePublishStreamAudio(true);
    m_engine->startPublishingStream(m_publishStreamId);
    // Sent with each start, so the stream carries the current user, mute flag and mic record id.
    updateExtramExtraInfo();
}

void OVRINZegoLiveManager::endPublish() {
    if (m_engine)
        m_engine->stopPublishingStream();
}

void OVRINZegoLiveManager::setIsAudioMute(bool mute) {
    // Kept as well as passed to the engine, because extraInfoText reports it with the stream and
    // is called again just below.
    m_isAudioMute = mute;
    if (m_engine)
        m_engine->mutePublishStreamAudio(mute);
    updateExtramExtraInfo();
}

void OVRINZegoLiveManager::setMicRecordId(const QString& micRecordId) {
    m_micRecordId = micRecordId;
    updateExtramExtraInfo();
}

QString OVRINZegoLiveManager::extraInfoText() const {
    const auto user = OVRINUserManagerzqv::sharedManager().user();
    const QString guestUserId = user ? user->userId : QString();
    const QString guestUserAvatar = user ? user->profilePhoto : QString();
    // All four values go out as text, the mute flag as "1" or "0". A missing one becomes "", so a
    // reader finds every key whether or not a user is signed in.
    const QJsonObject info{{QStringLiteral("guestUserId"), guestUserId.isNull() ? QStringLiteral("") : guestUserId},
                           {QStringLiteral("guestUserAvatar"),
                            guestUserAvatar.isNull() ? QStringLiteral("") : guestUserAvatar},
                           {QStringLiteral("guestAudioMuted"), m_isAudioMute ? QStringLiteral("1") : QStringLiteral("0")},
                           {QStringLiteral("guestMicRecordId"), m_micRecordId.isNull() ? QStringLiteral("") : m_micRecordId}};
    return QString::fromUtf8(QJsonDocument(info).toJson(QJsonDocument::Compact));
}

void OVRINZegoLiveManager::updateExtramExtraInfo() {
    if (!m_engine)
        return;
    // The result may come after this object is gone; the guarded pointer is null by then and the
    // callback does nothing.
    QPointer<OVRINZegoLiveManager> self(this);
    m_engine->setStreamExtraInfo(extraInfoText(), [self](int errorCode) {
        if (self && errorCode != 0)
            self->appendLog(QStringLiteral("stream extra info refused: %1").arg(errorCode));
    });
}

void OVRINZegoLiveManager::enableMultiTaskForZegoSDK(bool enable) {
    // Written by hand: the engine reads the members in this order, without spaces.
    const QString command = QStringLiteral(R"({"method":"%1","params":{"enable":%2}})")
                                .arg(kMultitaskMethod, enable ? QStringLiteral("true") : QStringLiteral("false"));
    // With enable true the command reads
    // {"method":"liveroom.video.enable_ios_multitask","params":{"enable":true}}; the value is a
    // JSON boolean, not text in quotes.
    if (m_engine)
        m_engine->callExperimentalAPI(command);
}

qint64 OVRINZegoLiveManager::getPlayStreamListCount() const {
    if (!m_engine)
        return 0;
    return m_engine->getRoomStreamList(m_roomId, platform::rtc::RtcStreamListKind::All).playStreamList.size();
}

platform::media::SampleBufferPtr OVRINZegoLiveManager::createSampleBuffer(const QImage& pixelBuffer,
                                                                          std::chrono::steady_clock::time_point decodedAt) {
    return platform::media::makeSampleBuffer(pixelBuffer, decodedAt);
}

void OVRINZegoLiveManager::appendLog(const QString& text) const {
    if (!text.isEmpty())
        platform::Log::debug(kEngineLogCategory, text);
}

// ---- engine events ---------------------------------------------------------------------------

void OVRINZegoLiveManager::onRoomStateUpdate(RtcRoomState state, int errorCode, const QJsonObject&,
                                             const QString& roomID) {
    appendLog(QStringLiteral("room %1 state %2 error %3").arg(roomID).arg(int(state)).arg(errorCode));
    const bool reconnecting = state == RtcRoomState::Reconnecting;
    // The block runs on changes alone. Logging is passed over, as an attempt under way does not
    // settle the matter: Reconnecting, Logging and then another state run it twice, with true at
    // the first and false at the last.
    if (reconnecting != m_reconnecting && state != RtcRoomState::Logging) {
        m_reconnecting = reconnecting;
        if (reconnectingBlock)
            reconnectingBlock(reconnecting);
    }
    if (state == RtcRoomState::Logged) {
        if (joinRoomSuccessBlock)
            joinRoomSuccessBlock(OVRINChatModelzqv::ofType(chat_message_type::kJoin));
    } else if (state == RtcRoomState::KickOut) {
        // A KickOut state with any other code is logged above but does not run kickoutBlock.
        if (errorCode == kKickoutCode && kickoutBlock)
            kickoutBlock();
    }
}

void OVRINZegoLiveManager::onRoomOnlineUserCountUpdate(int count, const QString&) {
    m_roomUserCount = count;
    if (roomUserCountChangedBlock)
        roomUserCountChangedBlock(count);
}

void OVRINZegoLiveManager::refreshStreamExtraInfo(const QList<RtcStream>& streams) {
    QStringList lines;
    for (const RtcStream& stream : streams)
        lines.append(QStringLiteral("%1: %2").arg(stream.streamID, stream.extraInfo));
    // Replaced and not merged: the text holds the streams of the latest event, one line each. An
    // empty list gives an empty text, which appendLog does not print.
    m_streamExtraInfo = lines.join(QLatin1Char('\n'));
    appendLog(m_streamExtraInfo);
}

void OVRINZegoLiveManager::onRoomStreamUpdate(platform::rtc::RtcStreamUpdateType updateType,
                                              const QList<RtcStream>& streamList, const QJsonObject&,
                                              const QString& roomID) {
    // For any other room type, stream events neither start nor stop playback.
    if (m_type != kLiveRoomType)
        return;
    appendLog(QStringLiteral("stream update %1, %2 streams, room %3")
                  .arg(int(updateType))
                  .arg(streamList.size())
                  .arg(roomID));
    refreshStreamExtraInfo(streamList);
    const bool added = updateType == platform::rtc::RtcStreamUpdateType::Add;
    for (const RtcStream& stream : streamList) {
        if (stream.streamID == m_playStreamId) {
            if (added) {
                // Stopped first, so a repeated Add for the same stream restarts playback instead
                // of starting it a second time.
                stopPullStreams();
                pullStreams();
                if (liveStartBlock)
                    liveStartBlock();
            } else {
                // This must come before the flush below: it clears m_isPlay, which display tests,
                // so a queued picture cannot repaint the emptied layer.
                stopPullStreams();
                if (m_displayLayer)
                    m_displayLayer->flushAndRemoveImage();
                // A co-host's own publishing ends with the broadcast.
                endPublish();
                if (liveEndBlock)
                    liveEndBlock();
            }
        } else if (stream.streamID.endsWith(kCoHostSuffix)) {
            // Done for added and removed streams alike; for an added one it ends any earlier
            // playback before the new start.
            stopStreams(stream.streamID);
            if (added)
                pullAudioStreams(stream.streamID);
            // The second argument is true when the stream has gone.
            if (audioStreamChangedBlock)
                audioStreamChangedBlock(stream, !added);
        }
    }
}

void OVRINZegoLiveManager::onRoomStreamExtraInfoUpdate(const QList<RtcStream>& streamList, const QString&) {
    if (m_type != kLiveRoomType)
        return;
    refreshStreamExtraInfo(streamList);
    for (const RtcStream& stream : streamList) {
        // The host's stream and the viewer's own are left out. If the viewer publishes "7_cohost",
        // a list of "7_cohost" and "8_cohost" runs the block for "8_cohost" alone.
        if (stream.streamID == m_playStreamId || stream.streamID == m_publishStreamId
            || !stream.streamID.endsWith(kCoHostSuffix))
            continue;
        if (audioStreamExtraInfoChangedBlock)
            audioStreamExtraInfoChangedBlock(stream);
    }
}

void OVRINZegoLiveManager::onRoomExtraInfoUpdate(const QList<platform::rtc::RtcRoomExtraInfo>& roomExtraInfoList,
                                                 const QString&) {
    if (m_type != kLiveRoomType)
        return;
    QStringList lines;
    for (const auto& item : roomExtraInfoList)
        lines.append(QStringLiteral("%1: %2").arg(item.key, item.value));
    // Holds the items of the latest update, one "key: value" line each; earlier items are not
    // carried over.
    m_roomExtraInfo = lines.join(QLatin1Char('\n'));
    appendLog(m_roomExtraInfo);
}

void OVRINZegoLiveManager::onPlayerStateUpdate(platform::rtc::RtcPlayerState state, int errorCode, const QJsonObject&,
                                               const QString& streamID) {
    // An error is logged in place of the state word, and playback is not touched here.
    if (errorCode != 0) {
        appendLog(QStringLiteral("player error %1 on %2").arg(errorCode).arg(streamID));
        return;
    }
    static const QStringList words = {QStringLiteral("no play"), QStringLiteral("requesting"), QStringLiteral("playing")};
    // The order of the words must follow the state's numbers from 0. value() gives an empty string
    // for a number past the table, where at() would need a valid index.
    appendLog(QStringLiteral("player %1: %2").arg(streamID, words.value(int(state))));
}

void OVRINZegoLiveManager::onPlayerVideoSizeChanged(const QSize& size, const QString& streamID) {
    if (m_type != kLiveRoomType)
        return;
    appendLog(QStringLiteral("video %1 x %2 on %3").arg(size.width()).arg(size.height()).arg(streamID));
    if (streamID != m_playStreamId || !m_displayLayer)
        return;
    // A picture wider than it is high is shown whole, with bars if need be; an upright or square
    // one fills the layer and may be cropped. So 1280 x 720 gives ResizeAspect, while 720 x 1280
    // and 720 x 720 give ResizeAspectFill.
    m_displayLayer->setVideoGravity(size.width() > size.height() ? platform::media::VideoGravity::ResizeAspect
                                                                 : platform::media::VideoGravity::ResizeAspectFill);
}

void OVRINZegoLiveManager::onPlayerQualityUpdate(const platform::rtc::RtcPlayStreamQuality& quality,
                                                 const QString& streamID) {
    if (m_type != kLiveRoomType)
        return;
    // Two values are converted for reading: bytes are divided by 1024 twice, so 3145728 prints as
    // 3.000 MB, and the loss is a fraction times 100, so 0.025 prints as 2.5%.
    appendLog(QStringLiteral("%1 video %2 fps audio %3 fps, video %4 kb/s audio %5 kb/s, rtt %6 ms, delay %7 ms, "
                             "p2p %8 ms, codec %9, av %10 ms, received %11 MB, lost %12%, hardware %13, %14")
                  .arg(qualitySymbol(quality.level))
                  .arg(quality.videoRecvFPS, 0, 'f', 1)
                  .arg(quality.audioRecvFPS, 0, 'f', 1)
                  .arg(quality.videoKBPS, 0, 'f', 2)
                  .arg(quality.audioKBPS, 0, 'f', 2)
                  .arg(quality.rtt)
                  .arg(quality.delay)
                  .arg(quality.peerToPeerDelay)
                  .arg(quality.videoCodecID)
                  .arg(quality.avTimestampDiff)
                  .arg(quality.totalRecvBytes / 1024 / 1024, 0, 'f', 3)
                  .arg(quality.packetLostRate * 100, 0, 'f', 1)
                  .arg(quality.isHardwareDecode ? QStringLiteral("yes") : QStringLiteral("no"))
                  .arg(streamID));
}

void OVRINZegoLiveManager::onRemoteSoundLevelUpdate(const platform::rtc::RtcSoundLevels& soundLevels) {
    // Passed on for every room type, unlike the stream events, which test m_type first.
    if (audioStreamSoundLevelUpdateBlock)
        audioStreamSoundLevelUpdateBlock(soundLevels);
}

void OVRINZegoLiveManager::onRemoteVideoFrameImage(const QImage& pixelBuffer,
                                                   const platform::rtc::RtcVideoFrameParam& param,
                                                   const QString& streamID) {
    {
        // The lock covers just the comparison. The picture is wrapped after it is released, so
        // updateToken does not wait for that work.
        QMutexLocker lock(&m_renderMutex);
        if (streamID != m_renderStreamId)
            return;
    }
    platform::media::SampleBufferPtr buffer = createSampleBuffer(pixelBuffer, param.decodedAt);
    if (!buffer) {
        appendLog(QStringLiteral("a frame could not be wrapped"));
        return;
    }
    // The queued work owns the buffer until it has shown it.
    QMetaObject::invokeMethod(this, [this, buffer = std::move(buffer)] { display(buffer); }, Qt::QueuedConnection);
}

void OVRINZegoLiveManager::display(const platform::media::SampleBufferPtr& buffer) {
    // A picture decoded before the host's stream stopped would come back after the layer
    // was cleared (the end cover over a frozen picture): it is dropped.
    if (!m_displayLayer || !m_isPlay)
        return;
    // A layer that has already failed is logged, and the picture is still offered to it.
    if (m_displayLayer->status() == platform::media::DisplayLayerStatus::Failed)
        appendLog(QStringLiteral("display layer error %1").arg(m_displayLayer->error()));
    m_displayLayer->enqueueSampleBuffer(buffer);
    // Tested again after the enqueue, so a failure met by this very picture is seen too. The
    // interruption code alone leads to a flush; another error is just logged when the next picture
    // comes.
    if (m_displayLayer->status() == platform::media::DisplayLayerStatus::Failed
        && m_displayLayer->error() == kLayerInterruptedCode)
        m_displayLayer->flush();
}
