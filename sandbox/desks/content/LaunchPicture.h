#pragma once

#include <QByteArray>
#include <QSize>

namespace sandbox {

// The launch advertisement's picture, PNG, full-screen portrait: the app's mark over a
// night-blue field and a rising candle chart with its average line. Drawn with shapes
// only, so a back end without a windowing system draws it as well.
QByteArray launchAdvertisementPng();

inline constexpr QSize kLaunchPictureSize{750, 1624};

} // namespace sandbox
