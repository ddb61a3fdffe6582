#pragma once

// A rectangle a controller keeps for the floating windows; the zero rectangle until set.

#include <QRectF>

namespace platform {
class ViewController;
}

void setQzr_apearFrame(platform::ViewController* controller, const QRectF& frame);
QRectF qzr_apearFrame(const platform::ViewController* controller);
