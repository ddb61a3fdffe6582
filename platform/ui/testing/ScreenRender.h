#pragma once

#include <QImage>
#include <QString>

class QWidget;

namespace platform {

// Pictures of a screen for a person to look at: the widget and everything above it
// inside, at the given scale (2 gives a sharp picture of a 390-point screen).
class ScreenRender {
public:
    static QImage render(QWidget* widget, double scale = 2.0);
    // Writes a PNG; false when the file cannot be written.
    static bool savePng(QWidget* widget, const QString& path, double scale = 2.0);
};

} // namespace platform
