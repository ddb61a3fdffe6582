/*
 * Shows a message in one label of unlimited lines, whose text messageText builds by converting the
 * expressions and colouring the result; the quote rows call the same function for their own text.
 */
#include "chat/screens/cells/OVRINICChatMessageTextCellzqv.h"

#include "chat/screens/cells/ChatCellMetrics.h"
#include "chat/core/emoji/OVRINFaceManagerzqv.h"
#include "chat/core/layout/OVRINMessageFramezqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"

#include <QFontMetricsF>

using namespace chat_cell_metrics;

OVRINICChatMessageTextCellzqv::OVRINICChatMessageTextCellzqv(const QString& reuseIdentifier)
    : OVRINICChatMessageBaseCellzqv(reuseIdentifier) {
    m_chatLabel = new platform::Label;
    m_chatLabel->setNumberOfLines(0);
    m_chatLabel->setFont(platform::Fonts::system(kTextFont));
    m_chatLabel->setTextColor(kReceivedText);
    contentView()->addSubview(m_chatLabel);
}

platform::AttributedString OVRINICChatMessageTextCellzqv::messageText(const QString& content, const QColor& color) {
    const QFont font = platform::Fonts::system(kTextFont);
    // The font has to stay the one given to the label in the constructor, as the expressions are
    // converted with its line spacing.
    platform::AttributedString text =
        OVRINFaceManagerzqv::ovrin_transferMessageString(content, font, QFontMetricsF(font).lineSpacing());
    // Applied after the conversion and over its length, not that of content, because replacing
    // expressions can change the number of characters.
    text.addAttributes(platform::TextAttributes().withColor(color), 0, text.length());
    return text;
}

void OVRINICChatMessageTextCellzqv::setDataModel(const OVRINChatMessageDataModelzqv& message, MessageDeliveryState state) {
    OVRINICChatMessageBaseCellzqv::setDataModel(message, state);
    const OVRINMessageFramezqv& frame = m_dataModel.messageFrame();
    m_chatLabel->setGeometry(frame.chatLabelF().toAlignedRect());
    // Chosen again at each binding, since a reused row may change sides.
    const QColor color = frame.model().isSender ? QColor(Qt::white) : OVRINThemeManagerzqv::sharedManager().titleColor;
    m_chatLabel->setTextColor(color);
    m_chatLabel->setAttributedText(messageText(frame.model().message.content, color));
}
