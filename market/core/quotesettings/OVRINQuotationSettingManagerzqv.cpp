/*
 * Holds the quote display settings in one shared object and keeps them in the user defaults as a
 * compact JSON text. One table of names and members drives both writing and reading, so the two
 * can't drift apart. Changing a member affects only memory until save() is called, which stores
 * first and then notifies.
 */
#include "market/core/quotesettings/OVRINQuotationSettingManagerzqv.h"

#include "platform/core/MainQueue.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/UserDefaults.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <memory>

namespace {

std::unique_ptr<OVRINQuotationSettingManagerzqv>& sharedSettingsSlot() {
    static std::unique_ptr<OVRINQuotationSettingManagerzqv> settings;
    return settings;
}

// The stored names and the flags they hold.
struct StoredFlag {
    // The name is the storage key: renaming it makes users' saved value for that flag fall back to
    // the default.
    const char* key;
    bool OVRINQuotationSettingManagerzqv::*member;
};
constexpr StoredFlag kStoredFlags[] = {
    {"showSpread", &OVRINQuotationSettingManagerzqv::showSpread},
    {"showColor", &OVRINQuotationSettingManagerzqv::showColor},
    {"showPrice", &OVRINQuotationSettingManagerzqv::showPrice},
    {"showDesc", &OVRINQuotationSettingManagerzqv::showDesc},
    {"showUpdateTime", &OVRINQuotationSettingManagerzqv::showUpdateTime},
    {"shining", &OVRINQuotationSettingManagerzqv::shining},
    {"showPosition", &OVRINQuotationSettingManagerzqv::showPosition},
};
const QString kListStyleKey = QStringLiteral("listStyle");

} // namespace

OVRINQuotationSettingManagerzqv& OVRINQuotationSettingManagerzqv::shared() {
    auto& slot = sharedSettingsSlot();
    if (!slot)
        slot = std::make_unique<OVRINQuotationSettingManagerzqv>(
            fromStoredText(platform::UserDefaults::standard().string(kQuotationSettingCacheKey)));
    return *slot;
}

// Destroys the object, so references obtained from shared() earlier must not be used afterwards.
void OVRINQuotationSettingManagerzqv::resetShared() { sharedSettingsSlot().reset(); }

QString OVRINQuotationSettingManagerzqv::storedText() const {
    QJsonObject object;
    for (const StoredFlag& flag : kStoredFlags)
        object.insert(QLatin1String(flag.key), this->*flag.member);
    object.insert(kListStyleKey, int(listStyle));
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

OVRINQuotationSettingManagerzqv OVRINQuotationSettingManagerzqv::fromStoredText(const QString& text) {
    OVRINQuotationSettingManagerzqv settings;
    // Empty or broken text parses to an empty object, which leaves all the defaults in place.
    const QJsonObject object = QJsonDocument::fromJson(text.toUtf8()).object();
    for (const StoredFlag& flag : kStoredFlags) {
        const QJsonValue value = object.value(QLatin1String(flag.key));
        // A value of another type, such as 1 or "true", counts as missing.
        if (value.isBool())
            settings.*flag.member = value.toBool();
    }
    // A missing style reads as -1 and fails the range check. So 3 gives Trends, while 4 keeps
    // Rows. A new last style has to be taken into the upper bound.
    const int style = object.value(kListStyleKey).toInt(-1);
    if (style >= int(QuoteListStyle::Rows) && style <= int(QuoteListStyle::Trends))
        settings.listStyle = QuoteListStyle(style);
    return settings;
}

void OVRINQuotationSettingManagerzqv::save() {
    // Written before the post, so a listener reading the storage finds the new values.
    platform::UserDefaults::standard().set(kQuotationSettingCacheKey, storedText());
    platform::UserDefaults::standard().synchronize();
    platform::MainQueue::run(
        [] { platform::NotificationCenter::defaultCenter().post(kQuotationSettingChangedNotification); });
}

bool OVRINQuotationSettingManagerzqv::wantsTimeSharingDiagram() const {
    // With the update time off, Rows and Change need no minute points, while Grid and Trends still
    // do.
    return showUpdateTime || listStyle == QuoteListStyle::Grid || listStyle == QuoteListStyle::Trends;
}
