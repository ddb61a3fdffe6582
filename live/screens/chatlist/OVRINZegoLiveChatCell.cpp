/*
 * Turns one chat message into a bubble sized to its text. setModel has bubbleText build the styled
 * string, hands it to the label and asks for a new layout. sizeThatFits and layoutSubviews both
 * take their numbers from bubbleSize, so the measured row and the drawn bubble follow the same
 * arithmetic. bubbleSize measures the text the label holds at that moment, so the model has to be
 * set before the row is measured.
 */
#include "live/screens/chatlist/OVRINZegoLiveChatCell.h"

#include "config/OVRINBundleExzqv.h"
#include "live/screens/chatlist/LiveChatMetrics.h"
#include "live/core/manager/OVRINLivingManagerzqv.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/View.h"

using namespace live_chat_m;

OVRINZegoLiveChatCell::OVRINZegoLiveChatCell() : platform::TableViewCell(Style::Default, cellID) {
    setBackgroundColor(Qt::transparent);
    contentView()->setBackgroundColor(Qt::transparent);
    setSelectionStyle(SelectionStyle::None);
    m_textBackgroundView = new platform::View;
    m_textBackgroundView->setBackgroundColor(bubbleColour());
    m_textBackgroundView->setCornerRadius(kBubbleRadius);
    // Over the room's video, drawn again with every picture: the bubble keeps its picture.
    m_textBackgroundView->setShouldRasterize(true);
    contentView()->addSubview(m_textBackgroundView);
    m_contentTextLabel = new platform::Label;
    m_contentTextLabel->setFont(platform::Fonts::system(kChatFontSize));
    m_contentTextLabel->setTextColor(Qt::white);
    m_contentTextLabel->setNumberOfLines(0);
    m_contentTextLabel->setLineBreakMode(platform::LineBreakMode::CharWrap);
    // The label is a child of the bubble, so layoutSubviews places it in the bubble's coordinates,
    // not the row's.
    m_textBackgroundView->addSubview(m_contentTextLabel);
}

platform::AttributedString OVRINZegoLiveChatCell::bubbleText(const OVRINChatModelzqv& message) {
    const QFont font = platform::Fonts::system(kChatFontSize);
    const auto run = [&font](const QColor& colour) { return platform::TextAttributes().withFont(font).withColor(colour); };
    if (message.messageType == chat_message_type::kText) {
        platform::AttributedString text;
        // One flag decides both the badge and the name's colour, so the two stay in step.
        const bool ranked = message.isHostOrVip();
        if (ranked) {
            text.append(platform::AttributedString::attachment(
                platform::Images::named(QStringLiteral("ovrin_image_zego_vip")),
                QRectF(0, kInlineImageY, kBadgeWidth, kBadgeHeight)));
            text.append(QStringLiteral(" "), run(Qt::white));
        }
        text.append(message.displayNickname(), run(ranked ? hostNameColour() : viewerNameColour()));
        const OVRINLivingManagerzqv& manager = OVRINLivingManagerzqv::sharedManager();
        platform::AttributedString content;
        if (manager.isCustomExpression(message.content)) {
            // An expression without a name or a loadable picture leaves content empty, and the
            // bubble then shows the sender alone.
            const std::optional<QString> name = manager.expressionImageName(message.content);
            const QImage image = name ? platform::Images::named(*name) : QImage();
            // The width is a divisor below. The height follows the picture's proportions: 60 by 40
            // is drawn 15 wide and 15 * 40 / 60 = 10 high.
            if (!image.isNull() && image.width() > 0)
                content = platform::AttributedString::attachment(
                    image, QRectF(0, kInlineImageY, kExpressionWidth, kExpressionWidth * image.height() / image.width()));
        } else {
            content = platform::AttributedString(message.content, run(Qt::white));
        }
        // The space goes in only together with content; otherwise it would trail the name and
        // could widen the bubble.
        if (!content.isEmpty()) {
            text.append(QStringLiteral(" "), run(Qt::white));
            text.append(content);
        }
        return text;
    }
    QString key;
    // Follow and share notices keep this colour; only the join notice replaces it.
    QColor colour = noticeColour();
    if (message.messageType == chat_message_type::kFollow) {
        key = QStringLiteral("Living_Follow_Creator");
    } else if (message.messageType == chat_message_type::kShare) {
        key = QStringLiteral("Living_Shared_Live");
    } else if (message.messageType == chat_message_type::kJoin) {
        key = QStringLiteral("Living_Joined_Room");
        colour = Qt::white;
    }
    if (key.isEmpty())
        return platform::AttributedString(QString(), run(colour));
    // The name goes in wherever the translation puts %@, so word order is up to each language: "%@
    // joined" with Ann becomes "Ann joined".
    return platform::AttributedString(NSLocalizedString(key).replace(QStringLiteral("%@"), message.displayNickname()),
                                      run(colour));
}

void OVRINZegoLiveChatCell::setModel(const OVRINChatModelzqv& model) {
    m_model = model;
    m_contentTextLabel->setAttributedText(bubbleText(model));
    // The bubble's width depends on the text, so a reused cell needs a new layout even when its
    // row height stays the same.
    setNeedsLayout();
}

// Wraps the text inside the side insets, then adds the insets back. At width 300 the text may take
// 270; a text of 100 by 17 gives a bubble of 130 by 33.
QSize OVRINZegoLiveChatCell::bubbleSize(int width) const {
    // A width under 30, such as 0 before the first layout, would otherwise give a negative text
    // width.
    const int textWidth = std::max(0, width - 2 * kBubbleInsetX);
    const QSize text = m_contentTextLabel->sizeThatFits(QSize(textWidth, QWIDGETSIZE_MAX));
    return QSize(std::min(width, text.width() + 2 * kBubbleInsetX),
                 std::max(kBubbleMinHeight, text.height() + 2 * kBubbleInsetY));
}

// Takes the full width offered, though the bubble may be narrower, and adds the gap above it: a
// bubble 33 high needs a row of 41.
QSize OVRINZegoLiveChatCell::sizeThatFits(const QSize& size) const {
    return QSize(size.width(), kBubbleTop + bubbleSize(size.width()).height());
}

void OVRINZegoLiveChatCell::layoutSubviews() {
    platform::TableViewCell::layoutSubviews();
    const QRect bounds = contentView()->rect();
    // The gap above the bubble is whatever the row has left over: a row of 41 with a bubble of 33
    // leaves 8, and a taller row would add its extra height there.
    const QSize bubble = bubbleSize(bounds.width());
    // Pinned to the left and bottom edges, 8 below the top.
    m_textBackgroundView->setGeometry(0, bounds.height() - bubble.height(), bubble.width(), bubble.height());
    m_contentTextLabel->setGeometry(kBubbleInsetX, kBubbleInsetY, bubble.width() - 2 * kBubbleInsetX,
                                    bubble.height() - 2 * kBubbleInsetY);
}
