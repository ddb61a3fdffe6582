/*
 * Logs the fault first, then passes it to the handler if one is set; with none, a build without
 * NDEBUG ends in qFatal and any other returns to the caller.
 */
#include "platform/core/ProgrammerError.h"

#include "platform/core/Log.h"

#include <QtGlobal>

namespace platform {

namespace {
ProgrammerError::Handler& programmerErrorHandler() {
    static ProgrammerError::Handler handler = nullptr;
    return handler;
}
} // namespace

void ProgrammerError::report(const QString& category, const QString& text) {
    Log::error(category, text);
    if (Handler handler = programmerErrorHandler()) {
        handler(category, text);
        return;
    }
#ifndef NDEBUG
    qFatal("%s: %s", qPrintable(category), qPrintable(text));
#endif
}

// The caller can pass the answer back in to undo its change.
ProgrammerError::Handler ProgrammerError::setHandler(Handler handler) {
    Handler previous = programmerErrorHandler();
    programmerErrorHandler() = handler;
    return previous;
}

} // namespace platform
