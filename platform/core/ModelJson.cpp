#include "platform/core/ModelJson.h"

#include <QLocale>
#include <cmath>

namespace platform {

QString jsonNumberText(double value) {
    if (std::isfinite(value) && std::floor(value) == value && std::fabs(value) < 9007199254740992.0)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

bool readJsonValue(QString& out, const QJsonValue& v) {
    switch (v.type()) {
    case QJsonValue::String: out = v.toString(); return true;
    case QJsonValue::Double: out = jsonNumberText(v.toDouble()); return true;
    case QJsonValue::Bool: out = v.toBool() ? QStringLiteral("1") : QStringLiteral("0"); return true;
    default: return false;
    }
}

bool readJsonValue(bool& out, const QJsonValue& v) {
    switch (v.type()) {
    case QJsonValue::Bool: out = v.toBool(); return true;
    case QJsonValue::Double: out = v.toDouble() != 0; return true;
    case QJsonValue::String: {
        const QString s = v.toString().trimmed().toLower();
        if (s == QLatin1String("true") || s == QLatin1String("yes")) { out = true; return true; }
        if (s == QLatin1String("false") || s == QLatin1String("no")) { out = false; return true; }
        bool ok = false;
        const double d = s.toDouble(&ok);
        if (ok) out = d != 0;
        return ok;
    }
    default: return false;
    }
}

// Doubles outside the 64-bit range have no integer value (converting them is undefined).
static bool fitsInt64(double d) {
    return d >= -9223372036854775808.0 && d < 9223372036854775808.0;
}

bool readJsonValue(qint64& out, const QJsonValue& v) {
    switch (v.type()) {
    case QJsonValue::Double: {
        // A whole number the parser kept exact (beyond 2^53 a double is not) stays exact.
        if (v.toInteger(1) == v.toInteger(0)) {
            out = v.toInteger();
            return true;
        }
        const double d = v.toDouble();
        if (!fitsInt64(d)) return false;
        out = static_cast<qint64>(d);
        return true;
    }
    case QJsonValue::Bool: out = v.toBool() ? 1 : 0; return true;
    case QJsonValue::String: {
        const QString s = v.toString().trimmed();
        bool ok = false;
        const qint64 i = s.toLongLong(&ok);
        if (ok) { out = i; return true; }
        const double d = s.toDouble(&ok);
        if (ok && fitsInt64(d)) { out = static_cast<qint64>(d); return true; }
        return false;
    }
    default: return false;
    }
}

bool readJsonValue(int& out, const QJsonValue& v) {
    qint64 wide = 0;
    if (!readJsonValue(wide, v))
        return false;
    out = static_cast<int>(wide);
    return true;
}

bool readJsonValue(double& out, const QJsonValue& v) {
    switch (v.type()) {
    case QJsonValue::Double: out = v.toDouble(); return true;
    case QJsonValue::Bool: out = v.toBool() ? 1 : 0; return true;
    case QJsonValue::String: {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        if (ok) out = d;
        return ok;
    }
    default: return false;
    }
}

bool readJsonValue(QStringList& out, const QJsonValue& v) {
    if (!v.isArray())
        return false;
    QStringList list;
    for (const QJsonValue& item : v.toArray()) {
        QString s;
        if (readJsonValue(s, item))
            list.append(s);
    }
    out = list;
    return true;
}

bool readJsonValue(QVariantMap& out, const QJsonValue& v) {
    if (!v.isObject()) return false;
    out = v.toObject().toVariantMap();
    return true;
}
bool readJsonValue(QVariantList& out, const QJsonValue& v) {
    if (!v.isArray()) return false;
    out = v.toArray().toVariantList();
    return true;
}
bool readJsonValue(QVariant& out, const QJsonValue& v) {
    if (v.isNull() || v.isUndefined()) return false;
    out = v.toVariant();
    return true;
}
bool readJsonValue(QJsonObject& out, const QJsonValue& v) {
    if (!v.isObject()) return false;
    out = v.toObject();
    return true;
}
bool readJsonValue(QJsonArray& out, const QJsonValue& v) {
    if (!v.isArray()) return false;
    out = v.toArray();
    return true;
}
bool readJsonValue(QJsonValue& out, const QJsonValue& v) {
    if (v.isUndefined()) return false;
    out = v;
    return true;
}

QJsonValue toJsonValue(const QString& v) { return v.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(v); }
QJsonValue toJsonValue(bool v) { return v; }
QJsonValue toJsonValue(qint64 v) { return v; }
QJsonValue toJsonValue(int v) { return v; }
QJsonValue toJsonValue(double v) { return v; }
QJsonValue toJsonValue(const QStringList& v) { return QJsonArray::fromStringList(v); }
QJsonValue toJsonValue(const QVariantMap& v) { return QJsonObject::fromVariantMap(v); }
QJsonValue toJsonValue(const QVariantList& v) { return QJsonArray::fromVariantList(v); }
QJsonValue toJsonValue(const QVariant& v) { return QJsonValue::fromVariant(v); }
QJsonValue toJsonValue(const QJsonObject& v) { return v; }
QJsonValue toJsonValue(const QJsonArray& v) { return v; }
QJsonValue toJsonValue(const QJsonValue& v) { return v; }

} // namespace platform
