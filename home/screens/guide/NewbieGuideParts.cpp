/*
 * Measures the tip's text and builds the I-know button for both guides, so the two share one font
 * and style. Callers size and place the results themselves.
 */
#include "home/screens/guide/NewbieGuideParts.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/NSString+Addition.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"

#include <limits>

namespace newbie_guide_parts {

QSizeF tipSize(const QString& text, double width) {
    // The height is left unbounded, so the text wraps at the width and its full height comes back.
    return boundingRectWithfont(text, platform::Fonts::system(kTipFont, platform::FontWeight::Medium),
                                QSizeF(width, std::numeric_limits<double>::max()));
}

platform::Button* makeIknowButton(QWidget* parent, std::function<void()> action) {
    // The button is returned without a geometry; the caller sets one from the kIknow constants.
    auto* button = new platform::Button(parent);
    button->setObjectName(QStringLiteral("Btn_IKnow"));
    button->setTitle(NSLocalizedString(QStringLiteral("Btn_IKnow")));
    button->setTitleColor(Qt::white);
    button->setFont(platform::Fonts::system(kTipFont, platform::FontWeight::Medium));
    button->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().themeAuxiliaryColor);
    button->setCornerRadius(3);
    button->setClipsToBounds(true);
    button->addAction(platform::ControlEvent::TouchUpInside, std::move(action));
    return button;
}

} // namespace newbie_guide_parts
