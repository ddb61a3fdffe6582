/*
 * Draws one sent group message as a card and works out the row height without building a cell. The
 * base class lays out the recipients box, content area, line and buttons; the text, image and
 * voice subclasses fill the content area and set its height, which the base layout reads back. The
 * base setModel goes through setValue to setReceiverText, which ends by asking for layout.
 * heightFor repeats the same measurements from the record alone, so a change to spacing, fonts or
 * insets must be made in both places.
 */
#include "messages/screens/groups/OVRINMessageGroupSendListCellzqv.h"

#include "chat/core/emoji/OVRINFaceManagerzqv.h"
#include "chat/core/media/OVRINMediaManagerzqv.h"
#include "chat/core/media/OVRINRecordManagerzqv.h"
#include "chat/core/media/OVRINVoiceConverterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "messages/screens/groups/GroupMetrics.h"
#include "messages/screens/groups/GroupSendReceivers.h"
#include "platform/ui/gesture/TapGestureRecognizer.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/helpers/UIView+Common.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPointer>
#include <cmath>

namespace gs = group_metrics::group_send;

namespace {
constexpr int kCardSide = 12;
constexpr int kCardGap = 15;
constexpr int kBoxInset = 5;
constexpr int kBoxTextInset = 8;
constexpr int kSectionGap = 12;
constexpr int kButtonGap = 10;
constexpr int kPill = 26;
constexpr int kTextFont = 16;
constexpr int kImageHeight = 98;
constexpr int kVoiceWidth = 150;
constexpr int kVoiceHeight = 42;
// With a shorter side of 375 the card is 375 - 24 = 351 wide, the recipients box 341 and a text
// message 351 - 24 = 327. The cells and heightFor share these widths, so both wrap text at the
// same point.
int cardWidth() { return int(qj_shorterSide()) - 2 * kCardSide; }
int boxWidth() { return cardWidth() - 2 * kBoxInset; }
} // namespace

// Subclasses call this first, because they put their views into the content area created here.
void OVRINMessageGroupSendListCellzqv::ovrin_onInitViews() {
    OVRINBaseTableViewCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setOvrin_background(this, theme.lightBackgroundColor);
    setOvrin_background(contentView(), theme.lightBackgroundColor);
    m_container = new platform::View;
    m_container->setObjectName(QStringLiteral("groupSendCard"));
    setOvrin_background(m_container, theme.backgroundColor);
    m_container->setCornerRadius(6);
    ovrin_add(contentView(), m_container);
    m_receiverLabel = new platform::Label;
    m_receiverLabel->setObjectName(QStringLiteral("groupSendRecipients"));
    setOvrin_background(m_receiverLabel, QColor(gs::kHistoryBoxColor));
    m_receiverLabel->setFont(group_send_receivers::receiverFont());
    m_receiverLabel->setTextColor(QColor(gs::kTextColor));
    m_receiverLabel->setEdgeInsets(QMarginsF(kBoxTextInset, kBoxTextInset, kBoxTextInset, kBoxTextInset));
    m_receiverLabel->setNumberOfLines(gs::kFolded);
    m_receiverLabel->setLineBreakMode(platform::LineBreakMode::TruncateTail);
    m_receiverLabel->setUserInteractionEnabled(true);
    m_contentContaniner = new platform::View;
    // Starts at height 0 and stays there for a record shown by the base class itself; heightFor
    // counts 0 for such a type too.
    m_contentContaniner->resize(cardWidth(), 0);
    auto* line = new platform::View;
    line->setObjectName(QStringLiteral("groupSendLine"));
    setOvrin_background(line, OVRINThemeManagerzqv::sharedManager().messages.hairline);
    m_deleteButton = new platform::Button;
    m_deleteButton->setObjectName(QStringLiteral("groupSendDelete"));
    m_deleteButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_chat_delete_gray")));
    m_onceMoreButton = new platform::Button;
    m_onceMoreButton->setObjectName(QStringLiteral("groupSendAgain"));
    m_onceMoreButton->setTitle(NSLocalizedString(QStringLiteral("Message_Send_Another")));
    m_onceMoreButton->setTitleColor(QColor(gs::kTextColor));
    m_onceMoreButton->setFont(platform::Fonts::system(group_metrics::kMessageGroupSendListCellOnceMoreButtonFont));
    m_onceMoreButton->setBorderColor(QColor(gs::kTextColor));
    m_onceMoreButton->setBorderWidth(1);
    m_onceMoreButton->setCornerRadius(kPill / 2.0);
    for (QWidget* view : std::initializer_list<QWidget*>{m_receiverLabel, m_contentContaniner, line, m_deleteButton, m_onceMoreButton})
        ovrin_add(m_container, view);
    // The handlers look up block, deleteBlock and anotherBlock when they fire, so the owner can
    // replace them each time the cell is reused, and an unset one is skipped.
    QPointer<OVRINMessageGroupSendListCellzqv> self(this);
    auto* tap = new platform::TapGestureRecognizer(m_receiverLabel);
    connect(tap, &platform::GestureRecognizer::action, this, [self] {
        if (self && self->block)
            self->block();
    });
    m_deleteButton->addAction(platform::ControlEvent::TouchUpInside, std::function<void()>([self] {
                                  if (self && self->deleteBlock)
                                      self->deleteBlock();
                              }));
    m_onceMoreButton->addAction(platform::ControlEvent::TouchUpInside, std::function<void()>([self] {
                                    if (self && self->anotherBlock)
                                        self->anotherBlock();
                                }));
    // Places everything from top to bottom, each top built on the height above it. With a box of
    // 60 and a content of 20 the content starts at 5 + 60 + 12 = 77, the line at 77 + 20 + 12 =
    // 109, the buttons at 109 + 1 + 10 = 120, and the card is 120 + 26 + 10 = 156 high.
    setLayoutCallback([this, line](platform::View*) {
        const int width = cardWidth();
        const int box = m_receiverLabel->sizeThatFits(QSize(boxWidth(), 0)).height();
        m_receiverLabel->setFrame(QRect(kBoxInset, kBoxInset, boxWidth(), box));
        const int contentTop = kBoxInset + box + kSectionGap;
        // Read, not computed: the subclass has set this height, and the frame below keeps it.
        const int contentHeight = m_contentContaniner->height();
        m_contentContaniner->setFrame(QRect(0, contentTop, width, contentHeight));
        const int lineTop = contentTop + contentHeight + kSectionGap;
        line->setFrame(QRect(0, lineTop, width, 1));
        const int buttonsTop = lineTop + 1 + kButtonGap;
        m_deleteButton->setFrame(QRect(kSectionGap, buttonsTop + (kPill - 20) / 2, 20, 20));
        // The pill is 32 wider than its size hint, so it grows with a translated title, and its
        // right edge stays 12 inside the card's: in a card of 351 a pill of 100 starts at 239.
        const int pillWidth = m_onceMoreButton->sizeHint().width() + 32;
        m_onceMoreButton->setFrame(QRect(width - kSectionGap - pillWidth, buttonsTop, pillWidth, kPill));
        m_container->setFrame(QRect(kCardSide, kCardGap, width, buttonsTop + kPill + kButtonGap));
    });
}

// Overrides call this too, since it stores the record in m_model and refreshes the recipients box.
// A subclass whose content height varies has to set that height before the call, because the call
// ends in layoutIfNeeded.
void OVRINMessageGroupSendListCellzqv::setModel(const OVRINChatMulitiSendModelzqv& model) {
    m_model = model;
    QString count = NSLocalizedString(QStringLiteral("Chat_Group_Send_Count"));
    count.replace(QStringLiteral("%@"), QString::number(model.receiveCount)).replace(QStringLiteral("%ld"), QString::number(model.receiveCount));
    // The two-argument arg() fills both places in one pass, so a percent sign followed by a digit
    // inside a chat name is left as it is.
    m_receiverText = QStringLiteral("%1: %2").arg(count, model.receiveNames);
    setValue(model.u_unfold);
}

void OVRINMessageGroupSendListCellzqv::setValue(bool unfolded) {
    m_unfolded = unfolded;
    m_receiverLabel->setNumberOfLines(unfolded ? gs::kUnfolded : gs::kFolded);
    setReceiverText(m_receiverText);
}

void OVRINMessageGroupSendListCellzqv::setReceiverText(const QString& text) {
    m_receiverText = text;
    m_receiverLabel->setAttributedText(group_send_receivers::boxText(text, m_unfolded, QColor(gs::kTextColor)));
    // A different text or fold state can change the box height, and with it the position of
    // everything below.
    layoutIfNeeded();
}

// Measures a temporary label set up like m_receiverLabel: same font, insets, line limit,
// truncation and text. If one of them differed, the row could be taller or shorter than the card
// drawn in it.
int OVRINMessageGroupSendListCellzqv::heightFor(const OVRINChatMulitiSendModelzqv& model) {
    QString count = NSLocalizedString(QStringLiteral("Chat_Group_Send_Count"));
    count.replace(QStringLiteral("%@"), QString::number(model.receiveCount)).replace(QStringLiteral("%ld"), QString::number(model.receiveCount));
    platform::Label box;
    box.setFont(group_send_receivers::receiverFont());
    box.setEdgeInsets(QMarginsF(kBoxTextInset, kBoxTextInset, kBoxTextInset, kBoxTextInset));
    box.setNumberOfLines(model.u_unfold ? gs::kUnfolded : gs::kFolded);
    box.setLineBreakMode(platform::LineBreakMode::TruncateTail);
    box.setAttributedText(group_send_receivers::boxText(QStringLiteral("%1: %2").arg(count, model.receiveNames), model.u_unfold,
                                                        QColor(gs::kTextColor)));
    const int boxHeight = box.sizeThatFits(QSize(boxWidth(), 0)).height();
    int content = 0;
    const QString& type = model.chatMessage.fileType;
    if (type == QLatin1String("TEXT")) {
        // Same font, line spacing and width as in the text cell's setModel. The colour is left out
        // because it has no effect on the size.
        const QFont font = platform::Fonts::system(kTextFont);
        platform::Label text;
        text.setNumberOfLines(0);
        text.setFont(font);
        text.setAttributedText(
            OVRINFaceManagerzqv::ovrin_transferMessageString(model.chatMessage.content, font, QFontMetricsF(font).lineSpacing()));
        content = text.sizeThatFits(QSize(cardWidth() - 2 * kSectionGap, 0)).height();
    } else if (type == QLatin1String("IMAGE")) {
        content = kImageHeight;
    } else if (type == QLatin1String("AUDIO")) {
        content = kVoiceHeight;
    }
    // The gap above the card plus the card's height from the layout callback. The fixed parts add
    // up to 91, so a box of 60 gives 193 for a voice message (content 42), 249 for an image (98)
    // and 151 for a type without content.
    return kCardGap + kBoxInset + boxHeight + kSectionGap + content + kSectionGap + 1 + kButtonGap + kPill + kButtonGap;
}

// ---- text ---------------------------------------------------------------------------------

void OVRINMessageGroupSendListTextCellzqv::ovrin_onInitViews() {
    OVRINMessageGroupSendListCellzqv::ovrin_onInitViews();
    m_contentLabel = new platform::Label(contentContaniner());
    m_contentLabel->setObjectName(QStringLiteral("groupSendText"));
    m_contentLabel->setFont(platform::Fonts::system(kTextFont));
    m_contentLabel->setTextColor(OVRINThemeManagerzqv::sharedManager().titleColor);
    m_contentLabel->setNumberOfLines(0);
}

// Sizes the content area first and calls the base last, so the base's layout already sees the new
// height. The other way round, the line and buttons would be placed by the previous message's
// height.
void OVRINMessageGroupSendListTextCellzqv::setModel(const OVRINChatMulitiSendModelzqv& model) {
    const QFont font = platform::Fonts::system(kTextFont);
    platform::AttributedString text =
        OVRINFaceManagerzqv::ovrin_transferMessageString(model.chatMessage.content, font, QFontMetricsF(font).lineSpacing());
    platform::TextAttributes colour;
    colour.foregroundColor = OVRINThemeManagerzqv::sharedManager().titleColor;
    text.addAttributes(colour, 0, int(text.string().size()));
    m_contentLabel->setAttributedText(text);
    const int width = cardWidth() - 2 * kSectionGap;
    const int height = m_contentLabel->sizeThatFits(QSize(width, 0)).height();
    m_contentLabel->setFrame(QRect(kSectionGap, 0, width, height));
    contentContaniner()->resize(cardWidth(), height);
    OVRINMessageGroupSendListCellzqv::setModel(model);
}

// ---- image --------------------------------------------------------------------------------

void OVRINMessageGroupSendListImageCellzqv::ovrin_onInitViews() {
    OVRINMessageGroupSendListCellzqv::ovrin_onInitViews();
    m_iconImageView = new platform::ImageView(contentContaniner());
    m_iconImageView->setObjectName(QStringLiteral("groupSendImage"));
    m_iconImageView->setContentMode(platform::ContentMode::ScaleAspectFit);
    m_iconImageView->setFrame(QRect(0, 0, cardWidth(), kImageHeight));
    // The height does not depend on the picture, so it is set once here and an image that arrives
    // late moves nothing.
    contentContaniner()->resize(cardWidth(), kImageHeight);
}

void OVRINMessageGroupSendListImageCellzqv::setModel(const OVRINChatMulitiSendModelzqv& model) {
    // Runs first so that m_model already holds this record if the image is delivered during the
    // request below.
    OVRINMessageGroupSendListCellzqv::setModel(model);
    QPointer<OVRINMessageGroupSendListImageCellzqv> self(this);
    const qint64 record = model.batchSendRecordId;
    OVRINMediaManagerzqv::sharedManager().ovrin_getImageWithMediaPath(model.chatMessage.fileUrl, [self, record](const QImage& image) {
        // The cell may have been reused by the time the image comes. If it asked for record 7 and
        // now shows record 9, the answer for 7 is dropped.
        if (self && self->m_model.batchSendRecordId == record)
            self->m_iconImageView->setImage(image);
    });
}

// ---- voice --------------------------------------------------------------------------------

void OVRINMessageGroupSendListVoiceCellzqv::ovrin_onInitViews() {
    OVRINMessageGroupSendListCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    contentContaniner()->resize(cardWidth(), kVoiceHeight);
    m_voiceContainer = new platform::View(contentContaniner());
    m_voiceContainer->setObjectName(QStringLiteral("groupSendVoice"));
    setOvrin_background(m_voiceContainer, theme.themeAuxiliaryColor);
    m_voiceContainer->setCornerRadius(16);
    m_voiceContainer->setFrame(QRect((cardWidth() - kVoiceWidth) / 2, 0, kVoiceWidth, kVoiceHeight));
    m_voiceButton = new platform::Button(m_voiceContainer);
    m_voiceButton->setObjectName(QStringLiteral("groupSendPlay"));
    m_voiceButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_chat_play_white")));
    m_voiceButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_chat_subspend_white")), platform::ControlState::Selected);
    // Inside the 150 by 42 bubble the button spans 10 to 36, the audio image 46 to 84 and the time
    // 94 to 144, so the parts do not overlap.
    m_voiceButton->setFrame(QRect(10, (kVoiceHeight - 26) / 2, 26, 26));
    m_voiceImageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_chat_audio_white")), m_voiceContainer);
    m_voiceImageView->setFrame(QRect(46, (kVoiceHeight - 16) / 2, 38, 16));
    m_voiceTimeLabel = new platform::Label(m_voiceContainer);
    m_voiceTimeLabel->setObjectName(QStringLiteral("groupSendVoiceTime"));
    m_voiceTimeLabel->setFont(platform::Fonts::system(group_metrics::kMessageGroupSendListCellVoiceTimeLabelFont));
    m_voiceTimeLabel->setTextColor(theme.themeTextColor);
    m_voiceTimeLabel->setFrame(QRect(94, 0, kVoiceWidth - 100, kVoiceHeight));
    QPointer<OVRINMessageGroupSendListVoiceCellzqv> self(this);
    m_voiceButton->addAction(platform::ControlEvent::TouchUpInside, std::function<void()>([self] {
                                 if (self)
                                     self->voiceButtonClicked();
                             }));
}

void OVRINMessageGroupSendListVoiceCellzqv::setModel(const OVRINChatMulitiSendModelzqv& model) {
    OVRINMessageGroupSendListCellzqv::setModel(model);
    // Rounds the duration to a whole number, halves upwards: 2.4 shows 2 and 2.5 shows 3.
    m_voiceTimeLabel->setText(QString::number(std::lround(model.chatMessage.audioDuration)) + QStringLiteral("\u2019\u2019"));
}

// Playback runs in steps: the file's local path is fetched for its URL, a .wav is made beside it,
// and the shared record manager plays that. A tap while m_playing is set does nothing.
void OVRINMessageGroupSendListVoiceCellzqv::voiceButtonClicked() {
    if (m_playing)
        return;
    m_voiceButton->setSelected(true);
    QPointer<OVRINMessageGroupSendListVoiceCellzqv> self(this);
    OVRINRecordManagerzqv::shareManager().ovrin_getAuidoPathWithFileUrl(m_model.chatMessage.fileUrl, [self](const QString& path) {
        if (!self || path.isEmpty())
            return;
        OVRINRecordManagerzqv& manager = OVRINRecordManagerzqv::shareManager();
        // Set before playback starts, so that the end of even a very short recording is reported
        // to this cell.
        manager.setPlayDelegate(self.data());
        const QFileInfo info(path);
        // completeBaseName() drops only the last suffix, so a.b.amr becomes a.b.wav in the same
        // folder.
        const QString wav = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".wav");
        OVRINVoiceConverterzqv::ConvertAmrToWav(path, wav);
        manager.ovrin_startPlayRecorder(wav);
        self->m_playing = true;
    });
}

// Reached through QZRRecordManagerDelegate; clearing the flag lets the next tap start playback
// again.
void OVRINMessageGroupSendListVoiceCellzqv::ovrin_voiceDidPlayFinished() {
    m_voiceButton->setSelected(false);
    m_playing = false;
    m_voiceImageView->setImage(platform::Images::named(QStringLiteral("ovrin_image_chat_audio_white")));
}
