#pragma once

// Class operations any screen or view uses without holding a controller: the key window,
// the visible controller and its navigation stack; masking of names and phone numbers,
// the "{{important}}" phrase markup, count and duration texts; the app's name and icon,
// number fonts, gradients, colour interpolation and the frames of animated pictures.
// Stateless; main thread for everything that touches screens.

#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/view/View.h"
#include "platform/ui/view/AttributedString.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QLocale>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {
class Window;
}

class CommonKit {
public:
    CommonKit() = delete;

    // ---- screens -----------------------------------------------------------------------
    // The window that takes input, or none.
    static platform::Window* keyWindow();
    // From the key window's root: a tab bar controller's selected screen, a navigation
    // controller's top screen, the screen a controller presents, for as long as one
    // applies. None without a key window or root, or when a tab bar has no selection.
    static platform::ViewController* currentViewController();
    static platform::NavigationController* currentNavigationViewController();
    // Pops, animated, to the first screen from the root up that is a T (or derives from
    // it) in the visible screen's navigation stack; nothing when there is none.
    template <class T>
    static void ovrin_popToType() {
        platform::ViewController* current = currentViewController();
        platform::NavigationController* nav = current ? current->navigationController() : nullptr;
        if (nav)
            nav->popToViewControllerOfType<T>(true);
    }

    // ---- masking and markup ------------------------------------------------------------
    // Every word of the name masked (first character, then asterisks), one space between.
    static QString ovrin_nameMarkedFormatterWith(const QString& name);
    // The number after the last "-"; from seven characters on its middle is hidden:
    // first 3, "****", then the last 4 (the last 3 for seven characters).
    static QString ovrin_phoneMarkedFormatterWith(const QString& phone);
    // The phrases marked "{{phrase}}" (at least one character, no line break), in order.
    static QStringList ovrin_findImportantTextIn(const QString& text);
    // The text with every "{{" and then every "}}" removed.
    static QString ovrin_removeImportantTagIn(const QString& text);
    // One inline character showing the image.
    static platform::AttributedString imageToAttributedStringWithImage(const QImage& image, const QRectF& bounds);

    // ---- numbers -----------------------------------------------------------------------
    // Below 1000 the plain number; else thousands with one decimal and "k" ("15.3k").
    static QString number2ThousandsWithNumber(qint64 number);
    // Grouped in the locale's way (the user's locale unless given).
    static QString number2SeparatorWithNumber(qint64 number, const QLocale& locale = QLocale());
    // "HH:MM:SS" of the span between two times in milliseconds; hours are not capped.
    static QString liveDurationFrom(qint64 from, qint64 to);

    // ---- app and drawing ---------------------------------------------------------------
    // The app's display name; "Ovrin" when it has none.
    static QString ovrin_appName();
    // The app's icon from the resources ("AppIcon"); a null image when none is shipped.
    static QImage ovrin_appLogo();
    // The named font, or the system font of the size when there is no such font.
    static QFont ovrin_numberFontWithFontName(const QString& fontName, double size);
    // A picture of the rectangle's size (one pixel per point) with a two-colour gradient,
    // top to bottom when vertical, else left to right. A null image for an empty rectangle.
    static QImage generateGradientImageWith(const QRectF& rect, const QColor& color1, const QColor& color2,
                                            bool vertical);
    // Each channel (1 - t) * a + t * b of the colours' 0..255 channels, truncated; opaque.
    static QColor ovrin_lerpWith(const QColor& color1, const QColor& color2, double t);
    // The frames of the picture file at the path (one for a still picture); none when the
    // file is missing or is no picture.
    static QList<QImage> ovrin_imagesFrom(const QString& path);

    // ---- photo picker ------------------------------------------------------------------
    // Presents the photo picker over the controller (none: the visible screen) for at most
    // maxSelect pictures. isAvatar switches on the square editor after a picture is chosen,
    // and it stays on for the later pickers of the run. The picker always opens on the
    // album, so directToAlbum asks for nothing more here. The completion gets the chosen
    // pictures in order, after the picker has gone; cancelling calls nothing.
    static void doImageSelectOn(platform::ViewController* controller, int maxSelect, bool isAvatar,
                                bool directToAlbum, std::function<void(const QList<QImage>& images)> completion);
};
