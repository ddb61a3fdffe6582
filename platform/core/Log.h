#pragma once

#include <QString>
#include <QUrl>

namespace platform {

// Plain console lines for diagnostics. Request parameters, tokens and passwords are
// never written: every line is passed through redact(), and requests are logged by
// method, host and path only. The console shows the lines at and above the level
// OVRIN_LOG_LEVEL names ("debug", "info", "warning" or "error"; warnings and errors when
// unset); a sink gets every line.
enum class LogLevel { Debug, Info, Warning, Error };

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

    // The lowest level the console shows.
    static LogLevel level();
    static void setLevel(LogLevel level);
    // "debug", "info", "warn"/"warning", "error" (any case); anything else gives the fallback.
    static LogLevel levelFromText(const QString& text, LogLevel fallback);

    // Holds Qt's own debug and info messages to the same level (the app calls it once).
    static void followQtMessages();

    // Tests capture lines instead of writing them.
    using Sink = void (*)(const QString& line);
    static void setSink(Sink sink);
};

} // namespace platform
