/*
 * Draws a square icon button with a centred title below it and places both again at each resize.
 * The factory fills in title and picture; the panel that takes the item sets its tag, connects its
 * button and gives it its frame.
 */
#include "chat/screens/input/OVRINChatBoxMoreViewItemzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "chat/screens/input/ChatInputMetrics.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"

using namespace chat_input_metrics;

OVRINChatBoxMoreViewItemzqv::OVRINChatBoxMoreViewItemzqv() {
    m_button = new platform::Button;
    m_button->setCornerRadius(kMoreItemRadius);
    m_button->setClipsToBounds(true);
    m_button->setBorder(kMoreItemBorder, OVRINThemeManagerzqv::sharedManager().chat.moreItem);
    m_button->setBackgroundColor(Qt::white);
    addSubview(m_button);
    m_titleLabel = new platform::Label;
    m_titleLabel->setFont(platform::Fonts::system(kMoreTitleFont));
    m_titleLabel->setTextColor(OVRINThemeManagerzqv::sharedManager().chat.moreItem);
    m_titleLabel->setTextAlignment(Qt::AlignCenter);
    addSubview(m_titleLabel);
}

// The new item has no parent yet, so the caller must pass it to an owner, as the more panel's
// setItems is.
OVRINChatBoxMoreViewItemzqv* OVRINChatBoxMoreViewItemzqv::ovrin_createChatBoxMoreItemWithTitle(const QString& title,
                                                                                              const QString& imageName) {
    auto* item = new OVRINChatBoxMoreViewItemzqv;
    item->setTitle(title);
    item->setImageName(imageName);
    return item;
}

void OVRINChatBoxMoreViewItemzqv::setTitle(const QString& title) {
    m_title = title;
    m_titleLabel->setText(title);
}

void OVRINChatBoxMoreViewItemzqv::setImageName(const QString& imageName) {
    m_imageName = imageName;
    m_button->setImage(platform::Images::named(imageName));
}

void OVRINChatBoxMoreViewItemzqv::resizeEvent(QResizeEvent* event) {
    platform::View::resizeEvent(event);
    const int side = int(kMoreItemButton);
    // An item 71 wide puts the 59 point button at x = 6, with the same space on its right.
    m_button->setGeometry((width() - side) / 2, 0, side, side);
    // The title reaches 5 points past the item on both sides, so a 71 wide item has a label 81
    // wide starting at -5. Its top at 64 leaves 5 points below the button.
    m_titleLabel->setGeometry(int(-kMoreTitleOverhang), int(kMoreTitleTop), width() + int(2 * kMoreTitleOverhang),
                              int(kMoreTitleHeight));
}
