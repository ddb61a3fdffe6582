#pragma once

#include <QFont>
#include <QString>

namespace platform {

enum class FontWeight { UltraLight, Thin, Light, Regular, Medium, Semibold, Bold, Heavy, Black };

// Fonts by size in points (one point is one logical pixel here) and weight, and fonts
// by the names the app uses ("Roboto-Medium"). Fonts shipped in the resources' fonts
// folder are loaded on first use; a name that is not available falls back to the
// system font of the weight its name suggests. A weight the family has no face of is asked
// as the weight of the one face nearest to it, which is the face that draws it: a font's
// weight() is that of the face it shows in.
class Fonts {
public:
    static QFont system(double size, FontWeight weight = FontWeight::Regular);
    static QFont bold(double size) { return system(size, FontWeight::Bold); }
    static QFont italic(double size, FontWeight weight = FontWeight::Regular);
    // Digits of equal width, for prices that change in place.
    static QFont monospacedDigits(double size, FontWeight weight = FontWeight::Regular);
    static QFont named(const QString& name, double size);
    // Whether the named font is really there (not the fallback).
    static bool isAvailable(const QString& name);

    static double size(const QFont& font);
    static QFont withSize(const QFont& font, double size);
    static QFont withWeight(const QFont& font, FontWeight weight);

    // The weight a font name suggests ("-Medium" -> Medium, "Bold" -> Bold).
    static FontWeight weightOfName(const QString& name);
    static QFont::Weight qtWeight(FontWeight weight);

    // Starts reading the system's fonts and loading the shipped ones on a thread of its own,
    // once the application exists, so that the main thread builds its first screens
    // meanwhile; the first text the main thread lays out waits for what it needs of them.
    static void prepareInBackground();
};

} // namespace platform
