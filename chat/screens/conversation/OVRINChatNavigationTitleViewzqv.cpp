/*
 * Draws the title, an optional subtitle and a mute icon for the navigation bar. updateWithTitle()
 * changes the text and the icon's visibility, while layoutSubviews() places both from the current
 * width alone.
 */
#include "chat/screens/conversation/OVRINChatNavigationTitleViewzqv.h"

#include "chat/screens/conversation/ChatConversationMetrics.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"

using namespace chat_conversation_metrics;

OVRINChatNavigationTitleViewzqv::OVRINChatNavigationTitleViewzqv() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    // The settings width is taken off both sides, which keeps the title centred: with a shorter
    // side of 375 points the view is 375 - 2 * 60 = 255 wide.
    resize(int(qj_shorterSide() - 2 * kSettingsWidth), int(kTitleHeight));
    m_titleLabel = new platform::Label;
    m_titleLabel->setFont(platform::Fonts::system(chat_conversation_metrics::kChatNavigationTitleViewTitleLabelFont, platform::FontWeight::Semibold));
    m_titleLabel->setTextColor(theme.titleColor);
    m_titleLabel->setTextAlignment(Qt::AlignCenter);
    // One line for the title and one for the subtitle.
    m_titleLabel->setNumberOfLines(2);
    addSubview(m_titleLabel);
    m_muteImageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_message_mute")));
    m_muteImageView->hide();
    addSubview(m_muteImageView);
}

void OVRINChatNavigationTitleViewzqv::updateWithTitle(const QString& title, const QString& subtitle, bool mute) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::AttributedString text(title, platform::TextAttributes()
                                               .withColor(theme.titleColor)
                                               .withFont(platform::Fonts::system(chat_conversation_metrics::kChatNavigationTitleViewTextFont, platform::FontWeight::Semibold)));
    // An empty subtitle adds no line break either, so the title stands alone in the middle of the
    // bar.
    if (!subtitle.isEmpty())
        text.append(QStringLiteral("\n%1").arg(subtitle),
                    platform::TextAttributes().withColor(theme.lightTitleColor).withFont(platform::Fonts::system(chat_conversation_metrics::kChatNavigationTitleViewTextSize13Font)));
    m_titleLabel->setAttributedText(text);
    // Visibility alone changes; the icon keeps its geometry, so the title does not jump when a
    // chat is muted.
    m_muteImageView->setVisible(mute);
}

void OVRINChatNavigationTitleViewzqv::layoutSubviews() {
    platform::View::layoutSubviews();
    const int icon = int(kMuteIcon);
    m_muteImageView->setGeometry(width() - icon, 14, icon, icon);
    // The label ends 5 points before the icon. In a view 255 wide the icon starts at 235, which
    // leaves 235 - 5 - 25 = 205 for the text; below 50 the width would turn negative and is held
    // at zero.
    const int left = int(kTitleLeft);
    m_titleLabel->setGeometry(left, 0, std::max(0, m_muteImageView->x() - 5 - left), height());
}
