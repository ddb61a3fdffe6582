#pragma once

#include <QString>

namespace platform {

// A fault in the program's own wiring, never in what the user or the back end did: a list
// asked for a cell kind it never registered, for example. It is logged as an error; then a
// debug build stops at it, unless a handler is set (the tests set one that fails the
// running test), which takes the place of the stop. A release build goes on.
class ProgrammerError {
public:
    using Handler = void (*)(const QString& category, const QString& text);

    static void report(const QString& category, const QString& text);
    // Answers the handler it replaces; null restores the stop.
    static Handler setHandler(Handler handler);
};

} // namespace platform
