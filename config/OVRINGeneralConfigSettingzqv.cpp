/*
 * Gathers the app's general settings: fixed limits and deployment values, the theme table, the
 * device description for network requests, and the user's local and server-side preferences. The
 * maps are assembled anew on each call, so language, screen scale and time zone are those of the
 * moment. Region, bank and screen preferences are read from and written to UserDefaults. The
 * quick-order switches go through OVRINCommonSwitchManagerzqv, whose memory changes only after the
 * server accepts, so a read straight after an update can still give the old state.
 */
#include "config/OVRINGeneralConfigSettingzqv.h"

#include "config/ConfigHooks.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINCommonSwitchManagerzqv.h"
#include "config/OVRINLocalizedzqv.h"
#include "config/OVRINScreenBrightManagerzqv.h"
#include "config/ThemeTones.h"
#include "foundation/util/AppDelegate.h"
#include "foundation/util/UUIDManager.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/core/AppState.h"
#include "platform/core/DeploymentConfig.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/UserDefaults.h"

#include <QColor>
#include <QLocale>
#include <cmath>

using platform::DeploymentConfig;
using platform::UserDefaults;

QString OVRINGeneralConfigSettingzqv::ovrin_appType() { return QStringLiteral("OVRIN"); }

QVariantMap OVRINGeneralConfigSettingzqv::settingConfig() {
    return {
        {QStringLiteral("appType"), ovrin_appType()},
        {QStringLiteral("appstoreID"), DeploymentConfig::string(QStringLiteral("appstoreID"))},
        {QStringLiteral("minPwdLength"), 8},
        {QStringLiteral("maxPwdLength"), 24},
        {QStringLiteral("phoneLength"), 3},
        {QStringLiteral("frontDomain"), DeploymentConfig::string(QStringLiteral("frontDomain"))},
        {QStringLiteral("market_socketUrl"), DeploymentConfig::string(QStringLiteral("market_socketUrl"))},
        {QStringLiteral("webDomain"), DeploymentConfig::string(QStringLiteral("webDomain"))},
    };
}

// The description is translated during the call. A caller that keeps the map across a language
// change keeps the old text; the code and phone code do not depend on the language.
QVariantMap OVRINGeneralConfigSettingzqv::defaultRegionConfig() {
    return {
        {QStringLiteral("code"), QStringLiteral("JP")},
        {QStringLiteral("desc"), NSLocalizedString(QStringLiteral("Region_Japan"))},
        {QStringLiteral("phoneCode"), QStringLiteral("81")},
    };
}

// The name and colour pairs are constants and are set up once, while the returned map is a fresh
// copy that callers may change. Its values are of mixed types, numbers for sizes and colours for
// the rest, so readers must convert each entry by its name.
QVariantMap OVRINGeneralConfigSettingzqv::themeConfig() {
    static const std::pair<const char*, QRgb> colours[] = {
        {"themeMainColor", tone::grey18},
        {"themeAuxiliaryColor", tone::azure50c},
        {"themeTextColor", tone::white},
        {"redColor", tone::red56},
        {"blueColor", tone::blue63b},
        {"greenColor", tone::green43b},
        {"blackColor", tone::greyBlue15},
        {"darkColor", tone::grey128},
        {"goldenColor", tone::amber63a},
        {"backgroundColor", tone::white},
        {"lightBackgroundColor", tone::grey248},
        {"darkBackgroundColor", tone::nearGrey97a},
        {"disableColor", tone::grey192},
        {"titleColor", tone::grey18},
        {"subTitleColor", tone::grey111},
        {"lightTitleColor", tone::grey166},
        {"navigationBackgroundColor", tone::white},
        {"navigationBackgroundColor_gray", tone::azure98b},
        {"navigationTitleColor", tone::greyBlue20},
        {"tabbarBackgroundColor", tone::white},
        {"tabbarTitleColor", tone::grey166},
        {"tabbarTitleSelectColor", tone::grey18},
        {"increasePriceColor", tone::green43b},
        {"decreasePriceColor", tone::red56},
        {"zeroPriceColor", tone::greyBlue15},
        {"separatorColor_new", tone::grey238},
        {"errorTipColor", tone::red56},
        {"btn_normal_backgroundColor", tone::blue58a},
        {"btn_select_backgroundColor", tone::blue58a},
        {"btn_normal_titleColor", tone::white},
        {"btn_select_titleColor", tone::white},
    };
    QVariantMap table;
    table.insert(QStringLiteral("xPadding"), 15.0);
    // One physical pixel in logical units: a scale of 2 gives 0.5 and a scale of 3 about 0.33. The
    // 1.0 keeps the division in floating point.
    table.insert(QStringLiteral("separatorHeight"), 1.0 / platform::DeviceProfile::current().scale);
    for (const auto& [name, colour] : colours)
        table.insert(QString::fromLatin1(name), QColor(colour));
    // Added separately because QColor built from a QRgb, as in the loop above, ignores the alpha
    // part and would make this colour opaque.
    table.insert(QStringLiteral("separatorColor"), tone::withAlphaF(tone::black, 0.1f));
    return table;
}

// Cuts a language code down to its first part: "en-US" becomes "en" and "zh-Hans" becomes "zh".
// Only the exact code "zh-Hant-TW" is passed on whole, so "zh-Hant" is also shortened to "zh". A
// null code comes back as an empty string.
QString OVRINGeneralConfigSettingzqv::networkLocale(const QString& languageCode) {
    if (languageCode.isEmpty())
        return QStringLiteral("");
    if (languageCode == QLatin1String("zh-Hant-TW"))
        return languageCode;
    return languageCode.section(QLatin1Char('-'), 0, 0);
}

// Rounds to one decimal place. An offset of 5 h 30 min is 19800 s and gives 5.5; 5 h 45 min is
// 20700 s, or 5.75, and gives 5.8. The offset is the one valid at `at`, so daylight saving time
// counts, and zones west of UTC give negative values.
double OVRINGeneralConfigSettingzqv::zoneOffsetHours(const QDateTime& at) {
    return std::round(at.offsetFromUtc() / 3600.0 * 10) / 10;
}

QVariantMap OVRINGeneralConfigSettingzqv::ovrin_networkDeviceInfoConfig() {
    // Replaces a null string with an empty one, so the entries passed through it are never null.
    auto text = [](const QString& value) { return value.isNull() ? QStringLiteral("") : value; };
    const platform::DeviceProfile& device = platform::DeviceProfile::current();
    // Read once so that deviceId and aliasId below carry the same value within one result.
    const QString deviceId = text(UUIDManager::UUID());
    const AppDelegate* app = AppDelegate::shared();
    // A default-constructed QLocale follows QLocale::setDefault(); it matches the system locale
    // only while no other default has been set.
    const QLocale system;   // the device's current locale
    // A locale without a territory yields an empty sysRegion, while one for Japan yields "JP".
    const QString region = system.territory() == QLocale::AnyTerritory ? QString()
                                                                        : QLocale::territoryToCode(system.territory());
    return {
        {QStringLiteral("appType"), ovrin_appType()},
        {QStringLiteral("apiVersion"), QStringLiteral("14")},
        {QStringLiteral("appVersion"), text(ZQHDeviceInfo::appVersion())},
        {QStringLiteral("os"), QStringLiteral("IOS")},
        {QStringLiteral("osVersion"), text(device.systemVersion)},
        {QStringLiteral("deviceId"), deviceId},
        {QStringLiteral("aliasId"), deviceId},
        {QStringLiteral("origin"), QStringLiteral("IOS")},
        {QStringLiteral("appChannel"), QStringLiteral("appstore")},
        {QStringLiteral("channel"), QStringLiteral("appstore")},
        {QStringLiteral("manufacturer"), QStringLiteral("Apple")},
        {QStringLiteral("model"), text(ZQHDeviceInfo::phoneModel())},
        {QStringLiteral("zoneOffset"), zoneOffsetHours(QDateTime::currentDateTime())},
        {QStringLiteral("locale"), networkLocale(OVRINLocalizedzqv::sharedInstance().currentLanguage())},
        {QStringLiteral("sysRegion"), text(region)},
        {QStringLiteral("idfa"), text(app ? app->idfa() : QString())},
        {QStringLiteral("idfv"), text(app ? app->idfv() : QString())},
        // The attribution service runs no device identifier of its own here.
        {QStringLiteral("adid"), QStringLiteral("")},
    };
}

// The region and bank accessors pass the stored string through unchanged; splitting or checking it
// is left to the caller.
QString OVRINGeneralConfigSettingzqv::ovrin_localSelectCacheRegion() {
    return UserDefaults::standard().string(kRegionCommonSelectCodeCacheKey);
}
void OVRINGeneralConfigSettingzqv::ovrin_updateLocalSelectRegion(const QString& codes) {
    UserDefaults::standard().set(kRegionCommonSelectCodeCacheKey, codes);
}
QString OVRINGeneralConfigSettingzqv::ovrin_localSelectCacheBank() {
    return UserDefaults::standard().string(kBankCommonSelectIdCacheKey);
}
void OVRINGeneralConfigSettingzqv::ovrin_updateLocalSelectBank(const QString& ids) {
    UserDefaults::standard().set(kBankCommonSelectIdCacheKey, ids);
}
// Uses the old bank key. Nothing here copies a selection between it and the key used by
// ovrin_localSelectCacheBank().
QString OVRINGeneralConfigSettingzqv::ovrin_old_localSelectCacheBank() {
    return UserDefaults::standard().string(kOldBankCommonSelectIdCacheKey);
}
void OVRINGeneralConfigSettingzqv::ovrin_old_updateLocalSelectBank(const QString& ids) {
    UserDefaults::standard().set(kOldBankCommonSelectIdCacheKey, ids);
}

bool OVRINGeneralConfigSettingzqv::ovrin_enableScreenBright() {
    const auto& defaults = UserDefaults::standard();
    // The setting is on until the user first changes it: a missing key counts as enabled, while
    // any stored text other than "ENABLE" counts as off.
    return !defaults.contains(kSettingScreenBrightKey) ||
           defaults.string(kSettingScreenBrightKey) == QLatin1String("ENABLE");
}

void OVRINGeneralConfigSettingzqv::ovrin_updateScreenBright(bool on) {
    // Stored before the timer and the watch are touched, so ovrin_enableScreenBright() already
    // gives the new value while they change.
    UserDefaults::standard().set(kSettingScreenBrightKey,
                                 on ? QStringLiteral("ENABLE") : QStringLiteral("DISABLE"));
    auto& app = platform::AppState::shared();
    auto& watch = OVRINScreenBrightManagerzqv::sharedManager();
    if (on) {
        app.setIdleTimerDisabled(true);
        watch.startNotifing();
    } else {
        // Undoes the steps above in reverse order, so the watch is stopped before the idle timer
        // may run again.
        watch.endNotifing();
        app.setIdleTimerDisabled(false);
    }
}

// Answers from memory. Before the first successful load this is off, and the question itself
// starts a request.
bool OVRINGeneralConfigSettingzqv::enableQuickOpen() { return OVRINCommonSwitchManagerzqv::switchForType(101); }

void OVRINGeneralConfigSettingzqv::updateQuickOpen(bool on) {
    // Without a completion the caller is not told when the change has taken effect; a refusal
    // appears only as the server's message.
    OVRINCommonSwitchManagerzqv::ovrin_updateSwitchForType(101, on, nullptr);
}

bool OVRINGeneralConfigSettingzqv::ovrin_enableQuickClose() { return OVRINCommonSwitchManagerzqv::switchForType(102); }

void OVRINGeneralConfigSettingzqv::ovrin_updateQuickClose(bool on) {
    OVRINCommonSwitchManagerzqv::ovrin_updateSwitchForType(102, on, nullptr);
}

// Takes the flag from ConfigHooks, not from switch 100, and runs the block before returning.
void OVRINGeneralConfigSettingzqv::ovrin_enableQuickFollow(const std::function<void(bool)>& block) {
    if (block)
        block(ConfigHooks::currentAutoFollowFlag());
}

// Changes switch 100 on the server and then in the switch manager's memory; the flag read by
// ovrin_enableQuickFollow() is not set here. The completion also runs after a refusal, so it does
// not mean that the change was accepted.
void OVRINGeneralConfigSettingzqv::ovrin_updateQuickFollow(bool on, std::function<void()> completionBlock) {
    OVRINCommonSwitchManagerzqv::ovrin_updateSwitchForType(100, on, std::move(completionBlock));
}
