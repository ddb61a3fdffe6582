#include "platform/core/Log.h"

#include <QDateTime>
#include <QtGlobal>
#include <QRegularExpression>
#include <cstdio>

namespace platform {
namespace {
Log::Sink g_sink = nullptr;

LogLevel& consoleLevel() {
    static LogLevel level = Log::levelFromText(qEnvironmentVariable("OVRIN_LOG_LEVEL"), LogLevel::Warning);
    return level;
}

QtMessageHandler g_qtHandler = nullptr;

void filterQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const LogLevel severity = type == QtDebugMsg  ? LogLevel::Debug
                              : type == QtInfoMsg ? LogLevel::Info
                              : type == QtWarningMsg ? LogLevel::Warning
                                                     : LogLevel::Error;
    if (severity < Log::level())
        return;
    if (g_qtHandler)
        g_qtHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}

void write(LogLevel severity, const char* level, const QString& category, const QString& text) {
    if (!g_sink && severity < consoleLevel())
        return;
    const QString line = QStringLiteral("%1 [%2] %3: %4")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss.zzz")),
                                  QLatin1String(level), category, Log::redact(text));
    if (g_sink) {
        g_sink(line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
}

const QString kSecretKeys = QStringLiteral(
    "token|access_?token|refresh_?token|password|passwd|pwd|oldPassword|newPassword|secret|"
    "authorization|data|stamp|code|smsCode|verifyCode|cookie|key");
} // namespace

QString Log::redact(const QString& text) {
    // Both forms need a separator after the key: a line without one has nothing to hide,
    // and is written without compiling the expressions (the first lines of a start).
    if (!text.contains(u':') && !text.contains(u'='))
        return text;
    static const QRegularExpression jsonForm(
        QStringLiteral("(\"(?:%1)\"\\s*:\\s*)(\"(?:[^\"\\\\]|\\\\.)*\"|[^,}\\s]+)").arg(kSecretKeys),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression pairForm(
        QStringLiteral("(\\b(?:%1)\\s*[=:]\\s*)(Bearer\\s+)?[^&\\s,;\"]+").arg(kSecretKeys),
        QRegularExpression::CaseInsensitiveOption);
    QString out = text;
    out.replace(jsonForm, QStringLiteral("\\1\"***\""));
    out.replace(pairForm, QStringLiteral("\\1***"));
    return out;
}

void Log::debug(const QString& category, const QString& text) { write(LogLevel::Debug, "debug", category, text); }
void Log::info(const QString& category, const QString& text) { write(LogLevel::Info, "info", category, text); }
void Log::warn(const QString& category, const QString& text) { write(LogLevel::Warning, "warn", category, text); }
void Log::error(const QString& category, const QString& text) { write(LogLevel::Error, "error", category, text); }

LogLevel Log::level() { return consoleLevel(); }

void Log::setLevel(LogLevel level) { consoleLevel() = level; }

void Log::followQtMessages() {
    QtMessageHandler previous = qInstallMessageHandler(&filterQtMessage);
    if (previous != &filterQtMessage)
        g_qtHandler = previous;
}

LogLevel Log::levelFromText(const QString& text, LogLevel fallback) {
    const QString name = text.trimmed().toLower();
    if (name == QLatin1String("debug"))
        return LogLevel::Debug;
    if (name == QLatin1String("info"))
        return LogLevel::Info;
    if (name == QLatin1String("warn") || name == QLatin1String("warning"))
        return LogLevel::Warning;
    if (name == QLatin1String("error"))
        return LogLevel::Error;
    return fallback;
}

void Log::request(const QString& method, const QUrl& url, int status) {
    const QString where = url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
                              .toString();
    write(LogLevel::Info, "info", QStringLiteral("http"),
          status ? QStringLiteral("%1 %2 -> %3").arg(method, where).arg(status)
                 : QStringLiteral("%1 %2").arg(method, where));
}

void Log::setSink(Sink sink) { g_sink = sink; }

} // namespace platform
