#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

namespace sandbox {

// What the back end holds of the app's configuration: the server switches and their
// states for a new user, the front configuration values, the front texts in the languages
// the back end writes them in, the customer-service channels by region and the countries
// it knows.
namespace ConfigCatalog {

struct Switch {
    QString type;     // "OPEN_QUICK_ORDER"
    bool enabledByDefault;
};
// Every switch the back end knows, in its own order.
const QList<Switch>& switches();
bool isSwitch(const QString& type);
bool switchEnabledByDefault(const QString& type);

// The value of a front configuration key (as the configuration call sends it), or
// undefined for a key the back end does not know.
QJsonValue configValue(const QString& key);

// The front text of a key in a language ("en", "zh", "ja", ...; others get English), or
// null for a key the back end does not know.
QString text(const QString& key, const QString& language);
QStringList textKeys();

struct Country {
    QString code;
    QString desc;
    QString phoneCode;
};
const QList<Country>& countries();
// The country of a code, or none (code empty).
Country country(const QString& code);
// Where the back end places a device or user it knows nothing better of.
QString defaultRegionCode();

// The customer-service channels offered to a region: the ones every region gets, then
// the ones of that region. Icons are pictures below `assetBase` ("http://host:port/assets").
QJsonArray supportChannels(const QString& regionCode, const QString& assetBase);

} // namespace ConfigCatalog
} // namespace sandbox
