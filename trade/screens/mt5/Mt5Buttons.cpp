/*
 * Makes the filled button that the MT5 pages place and size in their own layouts.
 */
#include "trade/screens/mt5/Mt5Buttons.h"

#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/view/Font.h"
#include "trade/screens/mt5/Mt5Metrics.h"
#include "ui/controls/OVRINTransitionButtonzqv.h"
#include "ui/controls/UIButton+Action.h"

namespace mt5_pages {

OVRINTransitionButtonzqv* makeAccentButton(const QString& title, std::function<void()> action) {
    using namespace mt5_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* button = new OVRINTransitionButtonzqv;
    button->setTitle(title);
    button->setFont(platform::Fonts::system(kButtonFont, platform::FontWeight::Bold));
    button->setTitleColor(theme.themeTextColor);
    button->setBackgroundColor(theme.themeAuxiliaryColor);
    // The radius of 18 is half of the 36 height in the metrics, which gives fully round ends;
    // change the two together.
    button->setCornerRadius(kButtonRadius);
    button->setClipsToBounds(true);
    // The handler owns the action, which must not be empty, since calling an empty std::function
    // throws.
    addEvents(button, platform::ControlEvent::TouchUpInside, [action = std::move(action)](platform::Button*) { action(); });
    return button;
}

} // namespace mt5_pages
