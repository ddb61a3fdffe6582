/*
 * Turns one chat message into the rectangles its row is drawn with and the height of that row.
 * setModel clears the previous result, then sends system rows to layoutSystemRow and the rest to
 * layoutBubble, followed by layoutSenderName for a received message that carries a name. The order
 * matters: the bubble's size fixes its x, the bubble fixes the parts in and below it, and the row
 * height comes last. The size helpers are const or static and leave the stored frames alone.
 */
#include "chat/core/layout/OVRINMessageFramezqv.h"

#include "chat/core/emoji/NSString+emotion.h"
#include "chat/core/emoji/OVRINFaceManagerzqv.h"
#include "chat/core/layout/ChatLayoutMetrics.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/TextLayout.h"

#include <QFontMetricsF>

using namespace chat_layout_metrics;

namespace {

// The comparison is exact and case-sensitive, so "DATE" would be laid out as a bubble row of
// unknown kind.
bool isSystemRowKind(const QString& type) {
    return type == QLatin1String("Date") || type == QLatin1String("GROUP_CREATED") ||
           type == QLatin1String("GROUP_MEMBER_INVITED");
}

} // namespace

// Both widths are taken once here; a later setModel on the same object still lays out for the
// screen width of this moment.
OVRINMessageFramezqv::OVRINMessageFramezqv()
    : m_headWidth(kHeadWidth), m_chatLabelMax(qj_width() - kLabelWidthReserve), m_screenWidth(qj_width()) {}

// Measures with the same attributed text, font and wrapping that the cell has to draw with; a
// different font size or width limit there would no longer fit chatLabelF.
QSizeF OVRINMessageFramezqv::handleText(const QString& text) const {
    const QFont font = platform::Fonts::system(kTextFontSize);
    const double lineHeight = QFontMetricsF(font).lineSpacing();
    const platform::AttributedString attributed = OVRINFaceManagerzqv::ovrin_transferMessageString(text, font, lineHeight);
    platform::TextStyle style;
    style.font = font;
    style.maxLines = 0;
    style.lineBreakMode = platform::LineBreakMode::WordWrap;
    return platform::TextLayout::measure(attributed, style, m_chatLabelMax);
}

// Only the width is raised. The height still comes from wrapping at m_chatLabelMax, so a text of
// 40 x 20 with a minWidth of 120 gives 120 x 20.
QSizeF OVRINMessageFramezqv::handleText(const QString& text, double minWidth) const {
    QSizeF size = handleText(text);
    if (size.width() < minWidth)
        size.setWidth(minWidth);
    return size;
}

QSizeF OVRINMessageFramezqv::handleImage(const QSizeF& size) {
    double w = size.width();
    double h = size.height();
    // A missing side has no ratio to keep and would divide by zero below, so the size comes back
    // with negatives raised to zero: (-5, 80) gives (0, 80).
    if (w <= 0 || h <= 0)
        return QSizeF(qMax(0.0, w), qMax(0.0, h));
    const double ratio = w / h;
    if (w > kPictureBox) {
        w = kPictureBox;
        h = kPictureBox / ratio;
    }
    // This tests the height left by the step above. With a box of 200, 300 x 600 first becomes 200
    // x 400 and then 100 x 200, while 400 x 300 stops at 200 x 150.
    if (h > kPictureBox) {
        h = kPictureBox;
        w = kPictureBox * ratio;
    }
    return QSizeF(w, h);
}

void OVRINMessageFramezqv::setModel(const OVRINChatMessageModelzqv& model) {
    m_model = model;
    // The object can be given one model after another, so frames of the last kind must not
    // survive; values stored through the setters are lost here too.
    m_headImageViewF = m_bubbleViewF = m_chatLabelF = m_picViewF = QRectF();
    m_voiceIconF = m_gifViewF = m_durationLabelF = m_redViewF = QRectF();
    m_activityF = m_retryButtonF = m_timeLabelF = m_senderNameF = QRectF();
    m_cellHight = 0;
    if (isSystemRowKind(m_model.message.type)) {
        layoutSystemRow();
        return;
    }
    layoutBubble();
    // Runs after layoutBubble because it shifts the frames made there and works the row height out
    // again.
    if (!m_model.isSender && !m_model.senderName.isEmpty())
        layoutSenderName();
}

void OVRINMessageFramezqv::layoutSenderName() {
    const double dy = kSenderNameHeight;
    // The avatar is left out of the list and keeps its place at the top. Zero rectangles are
    // skipped, since moving one would give an unused part a position.
    for (QRectF* frame : {&m_bubbleViewF, &m_chatLabelF, &m_picViewF, &m_voiceIconF, &m_gifViewF, &m_durationLabelF,
                          &m_redViewF, &m_activityF, &m_retryButtonF, &m_timeLabelF})
        if (!frame->isNull())
            frame->translate(0, dy);
    // The same x that layoutBubble gives a received bubble, so name and bubble share their left
    // edge.
    const double x = kOuterMargin + kHeadWidth + kHeadGap;
    m_senderNameF = QRectF(x, kBubbleTop - kTimeGap, m_chatLabelMax + 2 * kBubblePadding, kSenderNameHeight);
    // The time label has moved and the avatar has not, so the larger bottom is taken afresh. With
    // the label's bottom going from 90 to 110 and the avatar ending at 60, the height is 110 plus
    // kRowBottom.
    m_cellHight = qMax(m_timeLabelF.bottom(), m_headImageViewF.bottom()) + kRowBottom;
}

// First finds the bubble's size by kind, then its x, then the parts inside it, and last the time
// label and the row height. A kind matching none of the names gets an avatar and a time label but
// no bubble.
void OVRINMessageFramezqv::layoutBubble() {
    const bool sender = m_model.isSender;
    const QString& type = m_model.message.type;
    m_headImageViewF = sender ? QRectF(m_screenWidth - kOuterMargin - kHeadWidth, kTopMargin, kHeadWidth, kHeadWidth)
                              : QRectF(kOuterMargin, kTopMargin, kHeadWidth, kHeadWidth);

    QSizeF bubble(0, 0);
    QSizeF text;
    double textTop = 0;
    QSizeF picture;
    const bool isText = type == QLatin1String("TEXT");
    const bool isQuote = type == QLatin1String("QUOTE");
    const bool isImage = type == QLatin1String("IMAGE");
    const bool isAudio = type == QLatin1String("AUDIO");
    const bool isVideo = type == QLatin1String("VIDEO");
    const bool isFile = type == QLatin1String("FILE");
    const bool isShare = type == QLatin1String("SHARE");
    if (isText) {
        text = handleText(m_model.message.content);
        bubble = QSizeF(text.width() + 2 * kBubblePadding, text.height() + 2 * kBubblePadding);
        textTop = kBubbleTop + kBubblePadding;
    } else if (isQuote) {
        text = handleText(m_model.message.content, kQuoteMinTextWidth);
        // kQuoteReserve is room above the text. It enters both the bubble's height and textTop,
        // and the two must change together or the text runs out of the bubble.
        bubble = QSizeF(text.width() + 2 * kBubblePadding, text.height() + 2 * kBubblePadding + kQuoteReserve);
        textTop = kBubbleTop + kBubblePadding + kQuoteReserve;
    } else if (isImage) {
        // A picture with no known size gives an empty bubble; there is no default shape as there
        // is for a video.
        picture = handleImage(QSizeF(m_model.imageWidth, m_model.imageHeight));
        bubble = picture;
    } else if (isAudio) {
        // The width depends on the side alone, not on how long the recording is.
        bubble = QSizeF(sender ? kVoiceSentWidth : kVoiceReceivedWidth, kVoiceHeight);
    } else if (isVideo) {
        // A video without its size is shown in the upright shape of a phone recording.
        const bool sized = m_model.imageWidth > 0 && m_model.imageHeight > 0;
        bubble = handleImage(sized ? QSizeF(m_model.imageWidth, m_model.imageHeight)
                                   : QSizeF(kVideoDefaultWidth, kVideoDefaultHeight));
    } else if (isFile) {
        bubble = QSizeF(kFileCardWidth, kFileCardHeight);
    } else if (isShare) {
        bubble = QSizeF(kShareCardWidth, kShareCardHeight);
    }

    // A sent bubble is placed back from the avatar, so its width must be known by now. With the
    // avatar at x 350, a gap of 8 and a bubble 120 wide, x is 222 and the right edge 342.
    const double bubbleX = sender ? m_headImageViewF.x() - kHeadGap - bubble.width()
                                  : kOuterMargin + kHeadWidth + kHeadGap;
    const bool carded = isVideo || isFile || isShare;
    const bool known = isText || isQuote || isImage || isAudio || carded;
    if (known)
        m_bubbleViewF = QRectF(QPointF(bubbleX, kBubbleTop), bubble);

    if (isText || isQuote) {
        m_chatLabelF = QRectF(QPointF(bubbleX + kBubblePadding, textTop), text);
    } else if (isImage || carded) {
        m_picViewF = m_bubbleViewF;
    } else if (isAudio) {
        // Icon, animation and duration form a chain, each placed from the right edge of the one
        // before, so a wider icon pushes the other two along.
        const double iconX = bubbleX + (sender ? kVoiceIconSentInset : kVoiceIconReceivedInset);
        m_voiceIconF = QRectF(iconX, kVoiceIconY, kVoiceIcon, kVoiceIcon);
        m_gifViewF = QRectF(m_voiceIconF.right() + kVoiceGifGap, kVoiceRowY, kVoiceGifWidth, kVoiceGifHeight);
        m_durationLabelF = QRectF(m_gifViewF.right() + kVoiceDurationGap, kVoiceRowY, kVoiceDurationWidth,
                                  kVoiceDurationHeight);
        // The dot sits to the right of a received bubble, centred on its middle: for a bubble at y
        // 30 with height 40 and a dot of 8, y is 30 + 20 - 4 = 46.
        if (!sender)
            m_redViewF = QRectF(m_bubbleViewF.right() + kUnplayedDotGap,
                                m_bubbleViewF.y() + m_bubbleViewF.height() / 2 - kUnplayedDot / 2, kUnplayedDot,
                                kUnplayedDot);
    }

    // An unknown kind still needs an anchor for its time label, so it gets an empty frame at the
    // bubble's place while m_bubbleViewF stays zero.
    const QRectF bubbleFrame = known ? m_bubbleViewF : QRectF(QPointF(bubbleX, kBubbleTop), QSizeF(0, 0));
    if (sender && known) {
        m_activityF = QRectF(bubbleFrame.x() - kRetrySide, (bubbleFrame.y() + bubbleFrame.height()) / 2 - 5,
                             kRetrySide, kRetrySide);
        // Both parts share one frame, so a cell showing them together would draw one over the
        // other.
        m_retryButtonF = m_activityF;
    }

    const QSizeF time = ovrin_sizeWithMaxWidth(m_model.message.dateString(), m_chatLabelMax,
                                               platform::Fonts::system(kTimeFontSize));
    // The time lines up with the bubble's outer edge: right for sent, left for received. A bubble
    // ending at 342 with a time 30 wide puts the label at 312.
    const double timeX = sender ? bubbleFrame.right() - time.width() : bubbleFrame.x();
    m_timeLabelF = QRectF(QPointF(timeX, bubbleFrame.bottom() + kTimeGap), time);
    // Under a low bubble the avatar can reach further down than the time label, so the lower of
    // the two bottoms sets the height.
    m_cellHight = qMax(m_timeLabelF.bottom(), m_headImageViewF.bottom()) + kRowBottom;
}

void OVRINMessageFramezqv::layoutSystemRow() {
    const OVRINMessagezqv& message = m_model.message;
    // A date row shows the message's content; the group rows take their text from extensionAttr
    // instead.
    const QString text = message.type == QLatin1String("Date") ? message.content : message.extensionAttr.string();
    const QSizeF size = ovrin_sizeWithMaxWidth(text, m_screenWidth - kSystemSideMargin,
                                               platform::Fonts::system(kSystemFontSize));
    // Here the bubble frame carries nothing but the text's height. The text is measured within the
    // screen width less kSystemSideMargin, so the cell has to wrap it at that width.
    m_bubbleViewF = QRectF(0, 0, 0, size.height());
    m_cellHight = size.height() + kRowBottom;
}
