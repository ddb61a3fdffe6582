/*
 * Shows one centred text for a row without a sender. setMessageF() fills the label and
 * layoutSubviews() stretches it over the row between the side insets.
 */
#include "chat/screens/cells/OVRINICChatSystemCellzqv.h"

#include "chat/screens/cells/ChatCellMetrics.h"
#include "chat/core/layout/OVRINMessageFramezqv.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"

using namespace chat_cell_metrics;

OVRINICChatSystemCellzqv::OVRINICChatSystemCellzqv(const QString& reuseIdentifier)
    : platform::TableViewCell(Style::Default, reuseIdentifier) {
    setBackgroundColor(Qt::transparent);
    setSelectionStyle(SelectionStyle::None);
    m_contentLabel = new platform::Label;
    m_contentLabel->setTextColor(kSystemText);
    m_contentLabel->setTextAlignment(Qt::AlignCenter);
    m_contentLabel->setFont(platform::Fonts::system(kSystemFont));
    // Zero lifts the line limit, so a long event text wraps.
    m_contentLabel->setNumberOfLines(0);
    addSubview(m_contentLabel);
}

void OVRINICChatSystemCellzqv::setMessageF(const OVRINMessageFramezqv& frame) {
    const OVRINMessagezqv& message = frame.model().message;
    // Formatted text wins over the plain content as soon as it holds a character.
    if (!message.extensionAttr.string().isEmpty())
        m_contentLabel->setAttributedText(message.extensionAttr);
    else
        m_contentLabel->setText(message.content);
    setNeedsLayout();
}

void OVRINICChatSystemCellzqv::layoutSubviews() {
    platform::TableViewCell::layoutSubviews();
    // The width is held at zero or more, for a row narrower than both insets together.
    m_contentLabel->setGeometry(int(kSystemSideInset), 0, std::max(0, width() - int(2 * kSystemSideInset)), height());
}
