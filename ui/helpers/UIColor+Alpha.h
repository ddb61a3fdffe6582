#pragma once

#include <QColor>

// The colour with its alpha replaced (0 to 1).
inline QColor alpha(const QColor& color, double value) {
    QColor out = color;
    out.setAlphaF(float(value));
    return out;
}
