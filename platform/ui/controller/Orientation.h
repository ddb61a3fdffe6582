#pragma once

namespace platform {

// Orientations of the interface, with the values the phone platform gives them.
enum class InterfaceOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeRight = 3,
    LandscapeLeft = 4,
};

// Sets of orientations a screen supports.
namespace OrientationMask {
enum : int {
    Portrait = 1 << 1,
    PortraitUpsideDown = 1 << 2,
    LandscapeRight = 1 << 3,
    LandscapeLeft = 1 << 4,
    Landscape = LandscapeLeft | LandscapeRight,
    All = Portrait | PortraitUpsideDown | Landscape,
    AllButUpsideDown = Portrait | Landscape,
};
} // namespace OrientationMask

inline int orientationMaskOf(InterfaceOrientation orientation) {
    return orientation == InterfaceOrientation::Unknown ? 0 : 1 << int(orientation);
}
inline bool isLandscape(InterfaceOrientation orientation) {
    return orientation == InterfaceOrientation::LandscapeLeft || orientation == InterfaceOrientation::LandscapeRight;
}

// How the status bar's text and icons are drawn: dark on a light background (default)
// or light on a dark one.
enum class StatusBarStyle { Default = 0, LightContent = 1, DarkContent = 3 };

} // namespace platform
