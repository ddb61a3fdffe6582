#pragma once

#include "platform/ui/view/Font.h"

#include <QColor>
#include <QFont>
#include <QImage>

namespace platform {

// How a navigation bar looks: its background, the hairline under it and its title.
// A shadow image, when set, is drawn under the bar's bottom edge stretched to its
// width; otherwise a one-pixel line in the shadow colour (none when transparent).
struct NavigationBarAppearance {
    QColor backgroundColor = QColor(248, 248, 248);
    QImage backgroundImage;
    QColor shadowColor = QColor(0, 0, 0, 77);
    QImage shadowImage;
    QFont titleFont = defaultTitleFont();
    QColor titleColor = Qt::black;

    // The system font, as every text of the app has it.
    static QFont defaultTitleFont() { return Fonts::system(17, FontWeight::Semibold); }
    // Height of the hairline area under the bar.
    double shadowHeight() const {
        if (!shadowImage.isNull())
            return shadowImage.height() / std::max(1.0, shadowImage.devicePixelRatio());
        return shadowColor.alpha() > 0 ? 0.5 : 0;
    }
    bool operator==(const NavigationBarAppearance&) const = default;
};

} // namespace platform
