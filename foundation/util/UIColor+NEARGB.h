#pragma once

#include <QColor>

// A colour's channels on the 0 to 255 scale, not rounded (127.5 occurs).
struct NEARGBChannels {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;
};

// All zero for an invalid colour.
NEARGBChannels getRGBA(const QColor& color);
