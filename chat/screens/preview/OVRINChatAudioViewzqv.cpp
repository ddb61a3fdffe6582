/*
 * Plays one sound file through the shared record manager and shows its progress. setSubView builds
 * the controls once from the frame; the name and path are set afterwards. beginPlay starts, pauses
 * or resumes, and while the sound runs a timer calls playProgress to read the player's position.
 * The manager is shared, so its play delegate marks whose sound is playing: this view claims it
 * before starting and gives it up on failure, at the end or on destruction.
 */
#include "chat/screens/preview/OVRINChatAudioViewzqv.h"

#include "chat/screens/cells/ChatVoicePlayback.h"
#include "chat/core/layout/OVRINMessageHelperzqv.h"
#include "chat/core/media/OVRINRecordManagerzqv.h"
#include "chat/core/media/OVRINVoiceConverterzqv.h"
#include "chat/screens/preview/FilePreviewMetrics.h"
#include "platform/media/AudioPlayer.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/ProgressBar.h"

#include <QFileInfo>
#include <QTimer>

using namespace file_preview_metrics;

OVRINChatAudioViewzqv::OVRINChatAudioViewzqv(const QRect& frame) {
    setGeometry(frame);
    setSubView(frame);
}

// Stops the sound only while this view is the play delegate, since otherwise it would cut off
// someone else's. Clearing the delegate keeps the manager from calling a destroyed view.
OVRINChatAudioViewzqv::~OVRINChatAudioViewzqv() {
    OVRINRecordManagerzqv& manager = OVRINRecordManagerzqv::shareManager();
    if (manager.playDelegateObject() == this) {
        manager.ovrin_stopPlayRecorder(playablePath());
        manager.setPlayDelegate(nullptr);
    }
    releaseTimer();
}

// Each frame is derived from the one placed before it, so the order matters. From the top, the
// icon ends at 105 + 143 = 248, the name starts at 248 + 27 = 275 and ends at 295, and the play
// button starts at 295 + 200 = 495.
void OVRINChatAudioViewzqv::setSubView(const QRect& frame) {
    const double w = frame.width();
    m_icon = new platform::ImageView;
    m_icon->setImage(platform::Images::named(QStringLiteral("iconfont-luyin")));
    m_icon->setGeometry(QRectF((w - kAudioIconWidth) / 2, kAudioIconTop, kAudioIconWidth, kAudioIconHeight).toAlignedRect());
    addSubview(m_icon);
    m_nameLabel = new platform::Label;
    m_nameLabel->setGeometry(QRectF((w - kAudioNameWidth) / 2, m_icon->geometry().bottom() + 1 + kAudioNameGap,
                                    kAudioNameWidth, kAudioNameHeight)
                                 .toAlignedRect());
    m_nameLabel->setTextAlignment(Qt::AlignCenter);
    m_nameLabel->setLineBreakMode(platform::LineBreakMode::TruncateMiddle);
    m_nameLabel->setFont(platform::Fonts::system(kAudioNameFont));
    m_nameLabel->setTextColor(kAudioText);
    addSubview(m_nameLabel);
    m_playBtn = new platform::Button;
    m_playBtn->setBackgroundImage(platform::Images::named(QStringLiteral("iconfont-kaishianniu")));
    m_playBtn->setGeometry(QRectF(kAudioPlayLeft, m_nameLabel->geometry().bottom() + 1 + kAudioPlayGap, kAudioPlaySide,
                                  kAudioPlaySide)
                               .toAlignedRect());
    m_playBtn->addAction(platform::ControlEvent::TouchUpInside, [this] { beginPlay(); });
    addSubview(m_playBtn);
    m_progressV = new platform::ProgressBar;
    // The bar fills what the button leaves: it starts at 25 + 50 + 16 = 91, and in a frame 375
    // wide it is 375 - 25 - 91 = 259 wide.
    const double progressX = m_playBtn->geometry().right() + 1 + kAudioProgressGap;
    m_progressV->setGeometry(QRectF(progressX, m_playBtn->geometry().center().y() - kAudioProgressHeight / 2,
                                    w - kAudioProgressRight - progressX, kAudioProgressHeight)
                                 .toAlignedRect());
    m_progressV->setProgressTintColor(kAudioProgress);
    addSubview(m_progressV);
    m_endTimeLabel = new platform::Label;
    m_endTimeLabel->setGeometry(QRectF(m_progressV->geometry().right() + 1 - kAudioTimeWidth,
                                       m_progressV->geometry().bottom() + 1 + kAudioTimeGap, kAudioTimeWidth,
                                       kAudioTimeHeight)
                                    .toAlignedRect());
    m_endTimeLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_endTimeLabel->setFont(platform::Fonts::system(kAudioTimeFont));
    m_endTimeLabel->setTextColor(kAudioText);
    addSubview(m_endTimeLabel);
    // The time played, under the bar's start as the duration is under its end.
    m_playedTimeLabel = new platform::Label;
    m_playedTimeLabel->setGeometry(QRectF(m_progressV->x(), m_endTimeLabel->y(), kAudioTimeWidth, kAudioTimeHeight).toAlignedRect());
    m_playedTimeLabel->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_playedTimeLabel->setFont(platform::Fonts::system(kAudioTimeFont));
    m_playedTimeLabel->setTextColor(kAudioText);
    m_playedTimeLabel->setText(OVRINMessageHelperzqv::ovrin_timeDurationFormatter(0));
    addSubview(m_playedTimeLabel);
}

void OVRINChatAudioViewzqv::setAudioName(const QString& name) {
    m_audioName = name;
    m_nameLabel->setText(name);
}

void OVRINChatAudioViewzqv::setAudioPath(const QString& path) {
    m_audioPath = path;
    // The duration is looked up by URL, so the local path is turned into a file URL first.
    m_endTimeLabel->setText(OVRINMessageHelperzqv::ovrin_timeDurationFormatter(
        OVRINRecordManagerzqv::ovrin_durationWithVideo(QUrl::fromLocalFile(path).toString())));
}

// The WAV file played: the file itself, or an AMR file's WAV beside the voice files.
QString OVRINChatAudioViewzqv::playablePath() const {
    const QFileInfo file(m_audioPath);
    if (file.suffix() != QLatin1String("amr"))
        return m_audioPath;
    // Only the last suffix is replaced: "a.b.amr" becomes "a.b.wav".
    const QString wav = OVRINRecordManagerzqv::ovrin_receiveVoicePathWithFilePath(file.completeBaseName() + QStringLiteral(".wav"));
    // The conversion runs once; later calls find the WAV and return the same path, which beginPlay
    // relies on to recognise its own sound. The path is returned even if the conversion fails, and
    // beginPlay then finds that nothing started.
    if (!QFileInfo(wav).isFile())
        OVRINVoiceConverterzqv::ConvertAmrToWav(m_audioPath, wav);
    return wav;
}

bool OVRINChatAudioViewzqv::isTimerRunning() const { return m_timer && m_timer->isActive(); }

void OVRINChatAudioViewzqv::beginPlay() {
    OVRINRecordManagerzqv& manager = OVRINRecordManagerzqv::shareManager();
    platform::AudioPlayer* player = manager.player();
    const QString path = playablePath();
    // Only this view's playback is paused or resumed; another sound gives way to it.
    const bool ours = player && manager.playDelegateObject() == this && player->path() == path;
    // Pausing keeps the player, the delegate and the timer object, so the next tap takes the
    // resume branch below and goes on from the same position.
    if (ours && player->isPlaying()) {
        m_playBtn->setBackgroundImage(platform::Images::named(QStringLiteral("iconfont-kaishianniu")));
        manager.pause();
        if (m_timer)
            m_timer->stop();
        return;
    }
    if (ours) {
        m_playBtn->setBackgroundImage(platform::Images::named(QStringLiteral("iconfont-zhanting")));
        player->play();
        if (m_timer)
            m_timer->start();
        return;
    }
    ChatVoicePlayback::shared().stop();
    manager.setPlayDelegate(this);
    manager.ovrin_startPlayRecorder(path);
    // The start counts as failed unless the manager now has a player for this very path. The
    // delegate is then given up, with the button and timer left untouched.
    if (!manager.player() || manager.player()->path() != path) {
        manager.setPlayDelegate(nullptr);
        return;
    }
    m_playBtn->setBackgroundImage(platform::Images::named(QStringLiteral("iconfont-zhanting")));
    // The timer is made at the first start and reused after a pause; releaseTimer drops it at the
    // end, so a replay makes a new one.
    if (!m_timer) {
        m_timer = new QTimer(this);
        m_timer->setInterval(kAudioTickMs);
        connect(m_timer, &QTimer::timeout, this, [this] { playProgress(); });
    }
    m_timer->start();
}

void OVRINChatAudioViewzqv::playProgress() {
    platform::AudioPlayer* player = OVRINRecordManagerzqv::shareManager().player();
    if (!player)
        return;
    // Progress is a fraction, 3 of 12 seconds giving 0.25. An unknown duration of 0 would mean
    // dividing by zero, so the bar then stays where it is.
    if (player->duration() > 0)
        m_progressV->setProgress(player->currentTime() / player->duration());
    // A negative time can't be converted to an unsigned number, so it is raised to 0 first.
    // Fractions are cut off: 12.9 seconds shows as 12.
    m_playedTimeLabel->setText(OVRINMessageHelperzqv::ovrin_timeDurationFormatter(quint64(std::max(0.0, player->currentTime()))));
}

// With the delegate cleared, the next tap no longer counts the sound as this view's own and starts
// it afresh instead of resuming it.
void OVRINChatAudioViewzqv::ovrin_voiceDidPlayFinished() {
    releaseTimer();
    OVRINRecordManagerzqv& manager = OVRINRecordManagerzqv::shareManager();
    manager.ovrin_stopPlayRecorder(playablePath());
    manager.setPlayDelegate(nullptr);
    m_playBtn->setBackgroundImage(platform::Images::named(QStringLiteral("iconfont-kaishianniu")));
}

// Can be called again without effect, as the pointer is cleared. deleteLater leaves the deletion
// to the event loop, so the timer may be released even from within its own timeout.
void OVRINChatAudioViewzqv::releaseTimer() {
    if (!m_timer)
        return;
    m_timer->stop();
    m_timer->deleteLater();
    m_timer = nullptr;
}
