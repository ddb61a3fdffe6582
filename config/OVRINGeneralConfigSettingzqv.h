#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>
#include <functional>

// User-defaults keys of the recent picker choices and of keep-screen-on.
inline const QString kRegionCommonSelectCodeCacheKey = QStringLiteral("kRegionCommonSelectCodeCache");
inline const QString kBankCommonSelectIdCacheKey = QStringLiteral("kBankCommonSelectIdCache");
inline const QString kOldBankCommonSelectIdCacheKey = QStringLiteral("kOldBankCommonSelectIdCache");
inline const QString kSettingScreenBrightKey = QStringLiteral("k_Setting_ScreenBright");

// Built-in configuration and a few small local choices. Every table is built anew on
// each call; base URLs and the store identifier come from the deployment configuration.
class OVRINGeneralConfigSettingzqv {
public:
    static QString ovrin_appType();

    // appType, appstoreID, minPwdLength, maxPwdLength, phoneLength, frontDomain,
    // market_socketUrl, webDomain.
    static QVariantMap settingConfig();
    // Japan, with its name in the app's current language.
    static QVariantMap defaultRegionConfig();
    // The theme's two metrics (numbers) and 32 colours (QColor), keyed by property name.
    static QVariantMap themeConfig();
    // The device, app, language, time zone and advertising identifiers, as the request
    // header "GeneralParam" carries them (18 entries; a missing value is the empty text).
    // Built anew on each call.
    static QVariantMap ovrin_networkDeviceInfoConfig();
    // The app's language code as the server takes it: the part before the first "-",
    // except "zh-Hant-TW", which is sent whole.
    static QString networkLocale(const QString& languageCode);
    // The local time zone's offset from UTC in hours, rounded to one decimal place.
    static double zoneOffsetHours(const QDateTime& at);

    static void reset() {}

    // Recent picker choices, read and written whole (null when never written).
    static QString ovrin_localSelectCacheRegion();
    static void ovrin_updateLocalSelectRegion(const QString& codes);
    static QString ovrin_localSelectCacheBank();
    static void ovrin_updateLocalSelectBank(const QString& ids);
    static QString ovrin_old_localSelectCacheBank();
    static void ovrin_old_updateLocalSelectBank(const QString& ids);

    // Trading shortcuts: one-tap order placing (server switch 101), one-tap closing (102)
    // and automatic following of copy orders (switch 100, read from the user's profile).
    static bool enableQuickOpen();
    static void updateQuickOpen(bool on);
    static bool ovrin_enableQuickClose();
    static void ovrin_updateQuickClose(bool on);
    static void ovrin_enableQuickFollow(const std::function<void(bool)>& block);
    static void ovrin_updateQuickFollow(bool on, std::function<void()> completionBlock);

    // Keep-screen-on: on unless "DISABLE" (or any text but "ENABLE") is stored.
    static bool ovrin_enableScreenBright();
    static void ovrin_updateScreenBright(bool on);
};
