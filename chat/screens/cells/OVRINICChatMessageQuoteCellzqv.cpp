/*
 * Lays out a quote box along with the message's own text and fills it from the quoted message,
 * which travels as JSON inside the quoting one. setDataModel parses it into m_quoted, and the kind
 * found there picks one of three arrangements of the same reused views: picture, voice or text.
 * Thumbnails arrive through a callback guarded by m_loadTicket. Voice playback is shared, so the
 * icon is drawn from what the player reports for this row's key, both on binding and after a tap.
 */
#include "chat/screens/cells/OVRINICChatMessageQuoteCellzqv.h"

#include "chat/screens/cells/ChatCellMetrics.h"
#include "chat/screens/cells/ChatPhotoOpener.h"
#include "chat/screens/cells/ChatVoicePlayback.h"
#include "chat/screens/cells/OVRINICChatMessageTextCellzqv.h"
#include "chat/core/layout/OVRINMessageFramezqv.h"
#include "chat/core/media/OVRINMediaManagerzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/gesture/TapGestureRecognizer.h"
#include "platform/ui/image/AnimatedImage.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"

#include <QPointer>

using namespace chat_cell_metrics;

namespace {

platform::Label* quoteCellLabel(platform::View* parent) {
    auto* label = new platform::Label;
    label->setFont(platform::Fonts::system(kQuoteFont));
    label->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    parent->addSubview(label);
    return label;
}

} // namespace

OVRINICChatMessageQuoteCellzqv::OVRINICChatMessageQuoteCellzqv(const QString& reuseIdentifier)
    : OVRINICChatMessageBaseCellzqv(reuseIdentifier) {
    m_quoteContainer = new platform::View;
    m_quoteContainer->resize(int(kQuoteBoxWidth), int(kQuoteBoxHeight));
    contentView()->addSubview(m_quoteContainer);
    m_lineView = new platform::View;
    m_lineView->setGeometry(0, 7, 2, 35);
    m_quoteContainer->addSubview(m_lineView);
    m_titleLabel = quoteCellLabel(m_quoteContainer);
    m_contentLabel = quoteCellLabel(m_quoteContainer);
    m_imgView = new platform::ImageView;
    m_imgView->setContentMode(platform::ContentMode::ScaleAspectFit);
    m_quoteContainer->addSubview(m_imgView);
    auto* imageTap = new platform::TapGestureRecognizer(m_imgView);
    connect(imageTap, &platform::GestureRecognizer::action, this, [this] { ovrin_imageTapAction(); });
    m_audioImageView = new platform::ImageView;
    m_quoteContainer->addSubview(m_audioImageView);
    auto* voiceTap = new platform::TapGestureRecognizer(m_audioImageView);
    connect(voiceTap, &platform::GestureRecognizer::action, this, [this] { ovrin_voiceTapAction(); });
    m_audioTimeLabel = quoteCellLabel(m_quoteContainer);
    m_seperator = new platform::View;
    m_seperator->setGeometry(2, int(kQuoteBoxHeight), int(kQuoteLabelWidth) - 2, 1);
    m_quoteContainer->addSubview(m_seperator);
    m_chatLabel = new platform::Label;
    m_chatLabel->setNumberOfLines(0);
    m_chatLabel->setFont(platform::Fonts::system(kTextFont));
    m_chatLabel->setTextColor(kReceivedText);
    contentView()->addSubview(m_chatLabel);
}

QString OVRINICChatMessageQuoteCellzqv::quotedDurationText(double seconds) {
    // At most 12 significant digits with no trailing zeros: 5.0 gives 5 and 5.5 gives 5.5, each
    // followed by the marks and a space.
    return QString::number(seconds, 'g', 12) + QStringLiteral("\u2019\u2019 ");
}

// The quoting message's id is part of the key, so two rows quoting the same voice have different
// keys and do not both show as playing. Without a parsed quote the key is empty.
QString OVRINICChatMessageQuoteCellzqv::quotedVoiceKey() const {
    if (!m_quoted)
        return {};
    return QStringLiteral("quote|") + m_dataModel.id + u'|' +
           ChatVoicePlayback::keyOf(m_quoted->id, m_quoted->fileUrl, m_quoted->sendTime);
}

void OVRINICChatMessageQuoteCellzqv::setDataModel(const OVRINChatMessageDataModelzqv& message, MessageDeliveryState state) {
    OVRINICChatMessageBaseCellzqv::setDataModel(message, state);
    const OVRINMessageFramezqv& frame = m_dataModel.messageFrame();
    const bool own = frame.model().isSender;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_chatLabel->setGeometry(frame.chatLabelF().toAlignedRect());
    const QRectF bubble = frame.bubbleViewF();
    // Only the position follows the bubble; the box keeps the size from the constructor, and its
    // children are placed relative to it.
    m_quoteContainer->move(int(bubble.x() + kQuoteBoxLeft), int(bubble.y()));

    // Without a readable quote kind stays empty, which ends in the text branch with empty labels.
    m_quoted = OVRINChatMessageDataModelzqv::fromJsonString(m_dataModel.quoteMessage);
    const QString kind = m_quoted ? m_quoted->fileType : QString();
    const QRect bar = m_lineView->geometry();
    const int w = int(kQuoteLabelWidth), h = int(kQuoteLabelHeight);
    // Raised for every kind, not just pictures, so a thumbnail still loading for the previous
    // message is dropped when a text or voice quote takes over the row.
    ++m_loadTicket;
    // Each branch sets the visibility of all four views that depend on the kind, because a reused
    // cell still has them as its last message left them.
    if (kind == TypePic) {
        m_imgView->show();
        m_contentLabel->hide();
        m_audioImageView->hide();
        m_audioTimeLabel->hide();
        // Clears the last thumbnail, which would otherwise stay until the load ends and could be
        // tapped.
        m_imgView->setImage(QImage());
        // QRect::right() is x + width - 1, hence the + 1 here and below. With the bar at x 0, y 7
        // and 2 wide, the thumbnail starts at x = 1 + 1 + 8 = 10 and y = int(8.5) = 8.
        m_imgView->setGeometry(bar.right() + 1 + 8, int(bar.top() + 1.5), int(kQuoteThumb), int(kQuoteThumb));
        m_titleLabel->setGeometry(m_imgView->geometry().right() + 1 + 6, m_imgView->y(), 46, h);
        const quint64 ticket = m_loadTicket;
        OVRINMediaManagerzqv::sharedManager().ovrin_getImageWithMediaPath(
            m_quoted->fileUrl, [self = QPointer(this), ticket](const QImage& image) {
                if (self && self->m_loadTicket == ticket)
                    self->m_imgView->setImage(image);
            });
    } else if (kind == TypeVoice) {
        m_imgView->hide();
        m_contentLabel->hide();
        m_audioImageView->show();
        m_audioTimeLabel->show();
        m_titleLabel->setGeometry(bar.right() + 1 + 8, bar.top(), w, h);
        // The title starts at y = 7, so with a title height h the icon's top is 7 + h + 6; the
        // text branch does the same sum with a gap of 4.
        m_audioImageView->setGeometry(m_titleLabel->x(), m_titleLabel->geometry().bottom() + 1 + 6, int(kQuoteAudioWidth),
                                      int(kQuoteAudioHeight));
        m_audioTimeLabel->setGeometry(m_audioImageView->geometry().right() + 1 + 5, m_audioImageView->y(),
                                      int(kQuoteAudioTimeWidth), h);
        m_audioTimeLabel->setText(quotedDurationText(m_quoted->audioDuration));
    } else {
        m_imgView->hide();
        m_audioImageView->hide();
        m_audioTimeLabel->hide();
        m_contentLabel->show();
        m_titleLabel->setGeometry(10, 7, w, h);
        m_contentLabel->setGeometry(m_titleLabel->x(), m_titleLabel->geometry().bottom() + 1 + 4, w, h);
        m_contentLabel->setText(m_quoted ? m_quoted->content : QString());
    }
    m_titleLabel->setText(m_quoted ? m_quoted->imUserFromNickname : QString());

    const QColor quoteText = own ? kQuoteOwnText : kQuoteReceivedText;
    for (platform::Label* label : {m_titleLabel, m_contentLabel, m_audioTimeLabel})
        label->setTextColor(quoteText);
    m_lineView->setBackgroundColor(own ? QColor(Qt::white) : theme.themeAuxiliaryColor);
    m_seperator->setBackgroundColor(own ? OVRINThemeManagerzqv::sharedManager().chat.ownQuoteSeparator : OVRINThemeManagerzqv::sharedManager().chat.hairline);
    // The key is built from m_dataModel and m_quoted, so both must be set by now. A reused row
    // also sheds the animation of its last message here.
    showVoicePlaying(ChatVoicePlayback::shared().isPlaying(quotedVoiceKey()));

    const QColor color = own ? QColor(Qt::white) : theme.titleColor;
    m_chatLabel->setTextColor(color);
    m_chatLabel->setAttributedText(OVRINICChatMessageTextCellzqv::messageText(m_dataModel.content, color));
}

void OVRINICChatMessageQuoteCellzqv::showVoicePlaying(bool playing) {
    const bool own = m_dataModel.messageFrame().model().isSender;
    if (playing) {
        platform::AnimatedImage wave = platform::Images::animatedNamed(own ? QStringLiteral("gif_playing_light")
                                                                           : QStringLiteral("gif_playing_dark"));
        // Spreads one cycle evenly over the frames, rounded down to whole milliseconds: with 3
        // frames each lasts a third of it. An image without frames is skipped, as the division
        // would be by zero.
        if (!wave.frames.isEmpty())
            wave.durationsMs = QList<int>(wave.frames.size(), kVoiceCycleMs / int(wave.frames.size()));
        m_audioImageView->setAnimatedImage(wave);
        m_audioImageView->startAnimating();
    } else {
        m_audioImageView->stopAnimating();
        m_audioImageView->setImage(platform::Images::named(own ? QStringLiteral("ovrin_image_chat_quote_audio_white")
                                                               : QStringLiteral("ovrin_image_chat_quote_audio_black")));
    }
}

void OVRINICChatMessageQuoteCellzqv::ovrin_imageTapAction() {
    if (m_imgView->image().isNull())
        return;
    const auto quoted = OVRINChatMessageDataModelzqv::fromJsonString(m_dataModel.quoteMessage);
    if (!quoted)
        return;
    // The browser gets the quoted picture together with the quoting message, copied here so that
    // the row may be reused before the picture arrives.
    const OVRINChatMessageDataModelzqv message = m_dataModel;
    QPointer<QObject> hostObject = dynamic_cast<QObject*>(weakChatViewController());
    ChatCellHost* host = weakChatViewController();
    OVRINMediaManagerzqv::sharedManager().ovrin_getImageWithMediaPath(
        quoted->fileUrl, [message, hostObject, host](const QImage& image) {
            if (!image.isNull())
                chat_photo::openBrowser(image, message, hostObject, host);
        });
}

void OVRINICChatMessageQuoteCellzqv::ovrin_voiceTapAction() {
    if (!m_quoted || m_quoted->fileUrl.isEmpty())
        return;
    QPointer<OVRINICChatMessageQuoteCellzqv> self(this);
    // The key is built when this runs, not when the tap happens, so a row reused meanwhile shows
    // the state of the message it holds now. That is why no ticket is checked.
    const auto refresh = [self] {
        if (self)
            self->showVoicePlaying(ChatVoicePlayback::shared().isPlaying(self->quotedVoiceKey()));
    };
    ChatVoicePlayback::shared().play(quotedVoiceKey(), m_quoted->fileUrl, this, refresh, refresh);
}
