#pragma once

#include <QString>
#include <QUrl>

namespace platform {

// Plain console lines for diagnostics. Request parameters, tokens and passwords are
// never written: every line is passed through redact(), and requests are logged by
// method, host and path only.
class Log {
public:
    static void debug(const QString& category, const QString& text);
    static void info(const QString& category, const QString& text);
    static void warn(const QString& category, const QString& text);
    static void error(const QString& category, const QString& text);
    static void request(const QString& method, const QUrl& url, int status = 0);

    // Masks values of secret-bearing keys (token, password, Authorization, data, stamp ...)
    // in key=value, "key":"value" and header forms.
    static QString redact(const QString& text);

    // Tests capture lines instead of writing them.
    using Sink = void (*)(const QString& line);
    static void setSink(Sink sink);
};

} // namespace platform
