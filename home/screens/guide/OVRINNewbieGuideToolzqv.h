#pragma once

#include <QString>

// The screen style of the newbie guides: their pictures and positions come in a set for
// 16:9 screens ("2208") and one for the taller screens ("2688"), and every position is
// designed for a 414-point wide screen and scaled to the one at hand.
class OVRINNewbieGuideToolzqv {
public:
    // The screen's short side over its long side is above 0.5.
    static bool is2208Style();
    // The short side over 414.
    static double scale();
    static double value2208(double value2208, double value2688) { return is2208Style() ? value2208 : value2688; }
    // "<guide>-2208-" or "<guide>-2688-".
    static QString picturePrefix(const QString& guide);
};
