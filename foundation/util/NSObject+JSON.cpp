/*
 * Turns variants and JSON values into compact JSON bytes or text. A variant must first be a
 * container and pass a recursive type check; it is then converted and handed to the QJsonValue
 * overload, where all the writing happens. A refused value travels on as a null byte array and
 * ends as a null text.
 */
#include "foundation/util/NSObject+JSON.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace {
bool isJsonLeaf(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return true;
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Nullptr:
        return true;
    // JSON has no NaN or infinity, so a single such number makes the whole tree be refused.
    case QMetaType::Double:
    case QMetaType::Float:
        return std::isfinite(value.toDouble());
    default:
        return false;
    }
}

// Recurses through nested containers and stops at the first element that does not fit. An empty
// container passes because its loop never runs, so an empty map gives {}.
bool isJsonTree(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QVariantMap:
        for (const QVariant& v : value.toMap())
            if (!isJsonTree(v))
                return false;
        return true;
    case QMetaType::QVariantHash:
        for (const QVariant& v : value.toHash())
            if (!isJsonTree(v))
                return false;
        return true;
    case QMetaType::QVariantList:
        for (const QVariant& v : value.toList())
            if (!isJsonTree(v))
                return false;
        return true;
    case QMetaType::QStringList:
        return true;
    // Qt's own JSON types can hold nothing but JSON, so their contents need no walk.
    case QMetaType::QJsonObject:
    case QMetaType::QJsonArray:
    case QMetaType::QJsonValue:
        return true;
    default:
        return isJsonLeaf(value);
    }
}

// QJsonDocument takes only an object or an array as its root, so a bare number, text or null
// yields a null array.
QByteArray compact(const QJsonValue& value) {
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    return QByteArray();
}

QString utf8Text(const QByteArray& data) {
    if (data.isEmpty())
        return QString();
    return QString::fromUtf8(data);
}
} // namespace

QByteArray qj_JSONData(const QVariant& value) {
    // isJsonTree alone would accept a bare leaf such as 5, so the outermost type is checked
    // separately.
    const int type = value.typeId();
    const bool container = type == QMetaType::QVariantMap || type == QMetaType::QVariantHash ||
                           type == QMetaType::QVariantList || type == QMetaType::QStringList ||
                           type == QMetaType::QJsonObject || type == QMetaType::QJsonArray ||
                           type == QMetaType::QJsonValue;
    if (!container || !isJsonTree(value))
        return QByteArray();
    // The explicit QJsonValue selects the other overload; passing a variant again would recurse
    // into this one.
    return qj_JSONData(QJsonValue::fromVariant(value));
}

QByteArray qj_JSONData(const QJsonValue& value) { return compact(value); }

QString qj_JSONString(const QVariant& value) { return utf8Text(qj_JSONData(value)); }
QString qj_JSONString(const QJsonValue& value) { return utf8Text(qj_JSONData(value)); }

QString qj_JSONStringFilteringSlashEscape(const QVariant& value) { return qj_JSONString(value); }
QString qj_JSONStringFilteringSlashEscape(const QJsonValue& value) { return qj_JSONString(value); }
