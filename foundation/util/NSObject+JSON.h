#pragma once

// Values to compact JSON. Only a map or list whose leaves are texts, numbers, booleans or
// null (a null QVariant or nullptr) is JSON; anything else gives no result.

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QVariant>

// A null QByteArray when the value is not JSON.
QByteArray qj_JSONData(const QVariant& value);
QByteArray qj_JSONData(const QJsonValue& value);
// The JSON as UTF-8 text; a null text when there is none.
QString qj_JSONString(const QVariant& value);
QString qj_JSONString(const QJsonValue& value);
// The same; slashes are never escaped here, so paths and links read as they are.
QString qj_JSONStringFilteringSlashEscape(const QVariant& value);
QString qj_JSONStringFilteringSlashEscape(const QJsonValue& value);
