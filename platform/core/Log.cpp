#include "platform/core/Log.h"

#include <QDateTime>
#include <QRegularExpression>
#include <cstdio>

namespace platform {
namespace {
Log::Sink g_sink = nullptr;

void write(const char* level, const QString& category, const QString& text) {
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

void Log::debug(const QString& category, const QString& text) { write("debug", category, text); }
void Log::info(const QString& category, const QString& text) { write("info", category, text); }
void Log::warn(const QString& category, const QString& text) { write("warn", category, text); }
void Log::error(const QString& category, const QString& text) { write("error", category, text); }

void Log::request(const QString& method, const QUrl& url, int status) {
    const QString where = url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
                              .toString();
    write("info", QStringLiteral("http"),
          status ? QStringLiteral("%1 %2 -> %3").arg(method, where).arg(status)
                 : QStringLiteral("%1 %2").arg(method, where));
}

void Log::setSink(Sink sink) { g_sink = sink; }

} // namespace platform
