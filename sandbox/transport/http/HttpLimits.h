#pragma once

#include <QtGlobal>
#include <chrono>

namespace sandbox {

// What one client may take of the HTTP server. A request beyond a size is refused (413, 431),
// one that comes too slowly is answered 408, an idle connection is closed, and connections
// beyond the cap are answered 503 at once.
struct HttpLimits {
    qsizetype maxHeaderBytes = 64 * 1024;
    // Room for the largest upload the API takes (10 MB) with its form around it.
    qsizetype maxBodyBytes = 24 * 1024 * 1024;
    // What is read into parameters (a form or JSON body, the plain fields of a multipart
    // one) is parsed whole on the server's one thread; held to this, no request keeps the
    // others waiting. Files count only toward maxBodyBytes.
    qsizetype maxFieldBytes = 1024 * 1024;
    int maxParts = 64;
    // From a request's first byte to its blank line, and then between two parts of its body.
    std::chrono::milliseconds requestTimeout{10000};
    // A kept-alive connection waiting for its next request.
    std::chrono::milliseconds idleTimeout{120000};
    int maxConnections = 256;
};

} // namespace sandbox
