#pragma once

#include <QString>

namespace platform {

// What every web view of the app shares: one persistent profile (cookies and storage
// kept in the data folder, so a page stays signed in across pages and launches) and its
// user agent. Made on first use, with the web engine; lives for the process. When the
// data folder was set for the run (tests), the profile keeps everything in memory
// instead. Main thread only.
class WebContext {
public:
    // The engine's own user agent, before any change.
    static QString defaultUserAgent();
    // The user agent of every web view, from their next request on.
    static void setCustomUserAgent(const QString& userAgent);
    static QString userAgent();
};

} // namespace platform
