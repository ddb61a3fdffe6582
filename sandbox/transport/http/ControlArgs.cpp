#include "sandbox/transport/http/ControlArgs.h"

#include <QJsonArray>
#include <cmath>

namespace sandbox {

ControlArgs::ControlArgs(const HttpRequest& request) : m_json(request.arguments()) {}

void ControlArgs::reject(const QString& why) {
    if (m_error.isEmpty())
        m_error = why;
}

qint64 ControlArgs::number(const QString& key, qint64 fallback, qint64 min, qint64 max) {
    const QJsonValue value = m_json.value(key);
    if (value.isUndefined())
        return fallback;
    std::optional<qint64> number;
    if (value.isDouble()) {
        // Doubles hold whole numbers exactly up to 2^53; the ranges asked for are far below.
        const double d = value.toDouble();
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9007199254740992.0)
            number = qint64(d);
    } else if (value.isString()) {
        bool ok = false;
        const qint64 parsed = value.toString().trimmed().toLongLong(&ok);
        if (ok)
            number = parsed;
    }
    if (!number || *number < min || *number > max) {
        reject(QStringLiteral("%1 must be a whole number from %2 to %3").arg(key).arg(min).arg(max));
        return fallback;
    }
    return *number;
}

bool ControlArgs::flag(const QString& key, bool fallback) {
    const QJsonValue value = m_json.value(key);
    if (value.isUndefined())
        return fallback;
    if (value.isBool())
        return value.toBool();
    if (value.isDouble() && (value.toDouble() == 0 || value.toDouble() == 1))
        return value.toDouble() == 1;
    const QString text = value.toString().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1") || text == QLatin1String("on"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0") || text == QLatin1String("off"))
        return false;
    reject(QStringLiteral("%1 must be true or false").arg(key));
    return fallback;
}

QString ControlArgs::text(const QString& key, const QString& fallback) {
    const QJsonValue value = m_json.value(key);
    if (value.isUndefined())
        return fallback;
    if (!value.isString()) {
        reject(QStringLiteral("%1 must be text").arg(key));
        return fallback;
    }
    return value.toString();
}

QStringList ControlArgs::texts(const QString& key) {
    const QJsonValue value = m_json.value(key);
    if (value.isUndefined())
        return {};
    QStringList out;
    bool allTexts = value.isArray();
    for (const QJsonValue& item : value.toArray()) {
        allTexts = allTexts && item.isString();
        out.append(item.toString());
    }
    if (!allTexts) {
        reject(QStringLiteral("%1 must be a list of texts").arg(key));
        return {};
    }
    return out;
}

} // namespace sandbox
