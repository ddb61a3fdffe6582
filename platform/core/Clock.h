#pragma once

#include <QDateTime>

namespace platform {

// The app's wall clock. Code that compares or shows "now" asks it, so tests can freeze
// and move time without waiting.
class Clock {
public:
    static QDateTime now();
    static qint64 nowMs();

    static void freeze(const QDateTime& at);
    static void advance(qint64 milliseconds);   // moves a frozen clock, or offsets the real one
    static void reset();                        // back to the real clock
};

} // namespace platform
