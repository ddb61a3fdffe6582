/*
 * Draws a voice message and ties its tap to the one shared playback object. The cell keeps no
 * playback state of its own beyond what it last drew: setDataModel() and the callbacks given to
 * play() ask ChatVoicePlayback whether this row's key is playing and pass the answer to
 * showPlaying(), which sets both icons. That way a cell scrolled away and bound again shows the
 * right state for its new message.
 */
#include "chat/screens/cells/OVRINICChatMessageVoiceCellzqv.h"

#include "chat/screens/cells/ChatCellMetrics.h"
#include "chat/screens/cells/ChatVoicePlayback.h"
#include "config/OVRINBundleExzqv.h"
#include "chat/core/layout/OVRINMessageFramezqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/image/AnimatedImage.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "ui/state/UIView+Hud.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"

#include <QPointer>
#include <cmath>

using namespace chat_cell_metrics;

namespace {

QImage voiceCellImage(const char* white, const char* black, bool own) {
    return platform::Images::named(QString::fromLatin1(own ? white : black));
}

// Builds the moving wave with its own timing: the cycle length is shared out evenly over the
// frames, whatever delays the picture file holds. The division drops the remainder; a cycle of
// 1000 ms over 12 frames would give 83 ms each and 996 ms in all.
platform::AnimatedImage voiceWave(bool own) {
    platform::AnimatedImage wave =
        platform::Images::animatedNamed(own ? QStringLiteral("gif_playing_light") : QStringLiteral("gif_playing_dark"));
    // An image that could not be loaded has no frames, and the division below would then be by
    // zero.
    if (!wave.frames.isEmpty()) {
        const int each = kVoiceCycleMs / int(wave.frames.size());
        wave.durationsMs = QList<int>(wave.frames.size(), each);
        wave.loopCount = 0;
    }
    return wave;
}

} // namespace

OVRINICChatMessageVoiceCellzqv::OVRINICChatMessageVoiceCellzqv(const QString& reuseIdentifier)
    : OVRINICChatMessageBaseCellzqv(reuseIdentifier) {
    m_statusImageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_chat_play_white")));
    contentView()->addSubview(m_statusImageView);
    m_gifImageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_chat_audio_white")));
    contentView()->addSubview(m_gifImageView);
    m_durationLabel = new platform::Label;
    m_durationLabel->setFont(platform::Fonts::system(kTextFont));
    contentView()->addSubview(m_durationLabel);
    m_voiceButton = new platform::Button;
    m_voiceButton->addAction(platform::ControlEvent::TouchUpInside, [this] { voiceButtonClicked(); });
    contentView()->addSubview(m_voiceButton);
    m_redView = new platform::View;
    m_redView->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().chat.voiceUnplayedDot);
    m_redView->setCornerRadius(4);
    m_redView->hide();
    contentView()->addSubview(m_redView);
}

// Halves round away from zero: 2.5 gives 3'' and 0.4 gives 0''.
QString OVRINICChatMessageVoiceCellzqv::durationText(double seconds) {
    return QString::number(std::round(seconds), 'f', 0) + QStringLiteral("''");
}

// The key is built from the current record, so it changes when the cell is bound to another
// message.
QString OVRINICChatMessageVoiceCellzqv::voiceKey() const {
    return ChatVoicePlayback::keyOf(m_dataModel.id, m_dataModel.fileUrl, m_dataModel.sendTime);
}

void OVRINICChatMessageVoiceCellzqv::setDataModel(const OVRINChatMessageDataModelzqv& message, MessageDeliveryState state) {
    // The base class has to run first: the code below and voiceKey() read m_dataModel, which must
    // already hold the new message.
    OVRINICChatMessageBaseCellzqv::setDataModel(message, state);
    const OVRINMessageFramezqv& frame = m_dataModel.messageFrame();
    const bool own = frame.model().isSender;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_durationLabel->setText(durationText(m_dataModel.audioDuration));
    m_durationLabel->setTextColor(own ? theme.backgroundColor : theme.titleColor);
    m_redView->hide();
    m_durationLabel->setGeometry(frame.durationLabelF().toAlignedRect());
    // The button covers the whole bubble, so a tap on the icon, the wave or the duration counts
    // alike.
    m_voiceButton->setGeometry(frame.bubbleViewF().toAlignedRect());
    m_statusImageView->setGeometry(frame.voiceIconF().toAlignedRect());
    m_gifImageView->setGeometry(frame.gifViewF().toAlignedRect());
    m_redView->setGeometry(frame.redViewF().toAlignedRect());
    // A row that scrolls back into view while its voice is playing takes up the pause sign and the
    // wave again.
    showPlaying(ChatVoicePlayback::shared().isPlaying(voiceKey()));
}

void OVRINICChatMessageVoiceCellzqv::showPlaying(bool playing) {
    const bool own = m_dataModel.messageFrame().model().isSender;
    m_showsPlaying = playing;
    if (playing) {
        m_statusImageView->setImage(voiceCellImage("ovrin_image_chat_subspend_white", "ovrin_image_chat_subspend_black", own));
        m_gifImageView->setAnimatedImage(voiceWave(own));
        m_gifImageView->startAnimating();
    } else {
        m_statusImageView->setImage(voiceCellImage("ovrin_image_chat_play_white", "ovrin_image_chat_play_black", own));
        // The animation is stopped before the still picture is set, so that no further frame is
        // drawn over it.
        m_gifImageView->stopAnimating();
        m_gifImageView->setImage(voiceCellImage("ovrin_image_chat_audio_white", "ovrin_image_chat_audio_black", own));
    }
}

void OVRINICChatMessageVoiceCellzqv::voiceButtonClicked() {
    const QString key = voiceKey();
    ChatVoicePlayback& playback = ChatVoicePlayback::shared();
    // The pause sign of a voice playing stops it.
    if (playback.isPlaying(key)) {
        // Nothing is redrawn in this branch; the row's look is left to the callbacks that were
        // handed to play().
        playback.stop();
        return;
    }
    // The tap shows at once, while the voice is fetched and decoded.
    showPlaying(true);
    QPointer<OVRINICChatMessageVoiceCellzqv> self(this);
    // The key is asked for anew when the callback runs rather than captured at the tap: the cell
    // may show another message by then, and its icons must match that one.
    const auto refresh = [self] {
        if (self)
            self->showPlaying(ChatVoicePlayback::shared().isPlaying(self->voiceKey()));
    };
    // The message is shown even when the cell is gone, as it does not need the row.
    const auto failed = [self] {
        if (self)
            self->showPlaying(false);
        UIViewHud::showHUDMessage(NSLocalizedString(QStringLiteral("Chat_Voice_Play_Failed")));
    };
    playback.play(key, m_dataModel.fileUrl, this, refresh, refresh, failed);
}
