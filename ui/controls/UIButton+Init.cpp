/*
 * Makes ready-styled buttons: filled and bordered ones, and small pills that open customer service
 * or run a callback. The private helpers hold the shared steps, and the style functions choose
 * colours, fonts and sizes for them or build a button directly. Buttons made here with new have no
 * parent, so the caller has to place and own them. Pill actions go through addEvents, which keeps
 * one callback per button, so adding another replaces the first.
 */
#include "ui/controls/UIButton+Init.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIButton+OCNEdgeInset.h"
#include "foundation/util/UIImage+PureColor.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "ui/base/UIViewController+Jump.h"
#include "ui/controls/ControlsMetrics.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Corner.h"

#include <cmath>

platform::Button* createButtonWithText(const QString& text, const QColor& titleColor, const QFont& font,
                                       ButtonBlock actionBlock) {
    // The explicit type selects the template; without it the call would resolve to this function
    // again and never end.
    return createButtonWithText<platform::Button>(text, titleColor, font, std::move(actionBlock));
}

platform::Button* createButtonWithText(const QString& text, const QColor& titleColor, const QFont& font) {
    return createButtonWithText<platform::Button>(text, titleColor, font, nullptr);
}

namespace {
platform::Button* filled(const QString& title, const QColor& fill, const QColor& disabled) {
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    auto* button = new platform::Button;
    button->setTitle(title);
    button->setFont(platform::Fonts::system(controls_metrics::kButtonFont, platform::FontWeight::Medium));
    button->setTitleColor(theme.themeTextColor);
    // Images rather than one background colour, because the fill depends on the state. Normal and
    // Highlighted share a fill, so a press does not change it, while disabling the button swaps it
    // without further code.
    button->setBackgroundImage(qj_imageWithPureColor(fill), platform::ControlState::Normal);
    button->setBackgroundImage(qj_imageWithPureColor(fill), platform::ControlState::Highlighted);
    button->setBackgroundImage(qj_imageWithPureColor(disabled), platform::ControlState::Disabled);
    setCorner(button, 4);
    return button;
}

// Opens the customer service from whatever screen is visible.
void openCustomerService() {
    // Looked up at the tap, not when the button is made, since the visible screen may have changed
    // by then.
    ovrin_gotoDefaultCustomServiceController(CommonKit::currentViewController());
}

platform::Button* helpPill(const QFont& font, const QColor& titleColor, const QColor& background, double corner,
                           const QString& imageName, double extraWidth, double height) {
    auto* button = new platform::Button;
    button->setTitle(NSLocalizedString(QStringLiteral("Btn_NeedHelp")));
    button->setFont(font);
    button->setTitleColor(titleColor);
    button->setBackgroundColor(background);
    setCorner(button, corner);
    button->setImage(platform::Images::named(imageName));
    qj_horizontalCenterImageAndTitle(button, 5);
    // Measures the content, so title, font and image have to be set before it.
    button->sizeToFit();
    // The fitted height is replaced and the width padded: 83 fitted plus 36 extra gives 119.
    // Rounding up keeps a fraction from narrowing the pill. The position 0, 0 is left for the
    // caller to change.
    button->setFrame(QRect(0, 0, int(std::ceil(button->width() + extraWidth)), int(height)));
    addEvents(button, platform::ControlEvent::TouchUpInside, [](platform::Button*) { openCustomerService(); });
    return button;
}
} // namespace

platform::Button* normalStyle(const QString& title) {
    return filled(title, OVRINThemeManagerzqv::sharedManager().themeAuxiliaryColor,
                  OVRINThemeManagerzqv::sharedManager().kit.disabledAccentButton);
}

platform::Button* blackNormalStyle(const QString& title) {
    return filled(title, OVRINThemeManagerzqv::sharedManager().titleColor,
                  OVRINThemeManagerzqv::sharedManager().kit.disabledMainButton);
}

platform::Button* blackBorderStyle(const QString& title, double buttonHeight) {
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    auto* button = new platform::Button;
    button->setTitle(title);
    button->setFont(platform::Fonts::system(controls_metrics::kButtonFont, platform::FontWeight::Medium));
    button->setTitleColor(theme.titleColor);
    button->setBackgroundColor(theme.backgroundColor);
    // The height given only sets the rounding, 24 for 48; the caller must give the button that
    // same height to get round ends.
    makeBorder(button, theme.titleColor, 1, buttonHeight / 2);
    return button;
}

platform::Button* needHelpStyle() {
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    // The corner 13 is half the height 26, which makes the ends round; change them together.
    return helpPill(platform::Fonts::system(controls_metrics::kHelpPillFont, platform::FontWeight::Semibold),
                    theme.themeAuxiliaryColor, theme.kit.helpPillBackground, 13, QStringLiteral("ovrin_image_login_service"), 36,
                    26);
}

platform::Button* blackNeedHelpStyle() {
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    return helpPill(platform::Fonts::system(controls_metrics::kBlackHelpPillFont, platform::FontWeight::Medium),
                    theme.titleColor, theme.lightBackgroundColor, 15, QStringLiteral("ovrin_image_login_service_new"), 50, 30);
}

platform::Button* marketStyle(std::function<void()> callback) {
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    auto* button = new platform::Button;
    button->setTitle(NSLocalizedString(QStringLiteral("Tab_Markets")));
    button->setFont(platform::Fonts::system(controls_metrics::kMarketPillFont));
    button->setTitleColor(theme.titleColor);
    button->setBackgroundColor(theme.lightBackgroundColor);
    setCorner(button, 12.5);
    button->setImage(platform::Images::named(QStringLiteral("ovrin_image_market")), platform::ControlState::Normal);
    // Leaves the bare fitted size, without the extra width helpPill adds; the corner of 12.5 makes
    // half-circle ends at a height of 25.
    button->sizeToFit();
    // The callback moves into the button's holder and lives until the button goes or another
    // replaces it. An empty one is allowed and makes the tap do nothing.
    addEvents(button, platform::ControlEvent::TouchUpInside, [callback = std::move(callback)](platform::Button*) {
        if (callback)
            callback();
    });
    return button;
}
