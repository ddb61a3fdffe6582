#pragma once

// Buttons in the app's standard styles. Title colours are set for the normal state;
// corners clip the button.

#include "platform/ui/view/Button.h"
#include "ui/controls/UIButton+Action.h"

#include <QColor>
#include <QFont>
#include <concepts>
#include <functional>

// A new button of the kind B with the title and title colour for the normal state and
// the title font; a callback given runs on touch-up inside.
template <class B>
    requires std::derived_from<B, platform::Button>
B* createButtonWithText(const QString& text, const QColor& titleColor, const QFont& font, ButtonBlock actionBlock) {
    auto* button = new B;
    button->setTitle(text, platform::ControlState::Normal);
    button->setTitleColor(titleColor, platform::ControlState::Normal);
    button->setFont(font);
    if (actionBlock)
        addEvents(button, platform::ControlEvent::TouchUpInside, std::move(actionBlock));
    return button;
}
platform::Button* createButtonWithText(const QString& text, const QColor& titleColor, const QFont& font,
                                       ButtonBlock actionBlock);
platform::Button* createButtonWithText(const QString& text, const QColor& titleColor, const QFont& font);

// Filled in the theme's accent colour, light grey when disabled; 16 pt medium, corner 4.
platform::Button* normalStyle(const QString& title);
// The app's primary button: filled in the theme's title colour, grey when disabled.
platform::Button* blackNormalStyle(const QString& title);
// Outlined in the theme's title colour, fully rounded for the given height.
platform::Button* blackBorderStyle(const QString& title, double buttonHeight);
// "Need help" pills with the service icon, 26 and 30 pt high; a tap opens the customer
// service from the visible screen.
platform::Button* needHelpStyle();
platform::Button* blackNeedHelpStyle();
// The "Markets" pill with its icon, fitted to its content; a tap runs the callback.
platform::Button* marketStyle(std::function<void()> callback);
