#pragma once

namespace platform {

// The app-wide switch for animations: when off, every transition of the screens
// platform finishes at once, inside the call that starts it (tests switch it off).
class Animations {
public:
    static bool enabled();
    static void setEnabled(bool enabled);
};

} // namespace platform
