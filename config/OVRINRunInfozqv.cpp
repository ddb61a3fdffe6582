#include "config/OVRINRunInfozqv.h"

#include "config/ConfigRequests.h"
#include "config/OVRINGeneralConfigSettingzqv.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Resources.h"
#include "platform/core/UserDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <mutex>

using platform::NotificationCenter;

namespace {
std::unique_ptr<OVRINRunInfozqv>& sharedRunInfo() {
    static std::unique_ptr<OVRINRunInfozqv> shared;
    return shared;
}
// The shared instance is made once, also when first asked for from two threads.
std::recursive_mutex& runInfoMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}
} // namespace

OVRINRunInfozqv& OVRINRunInfozqv::sharedManager() {
    std::lock_guard lock(runInfoMutex());
    auto& shared = sharedRunInfo();
    if (!shared)
        shared = std::make_unique<OVRINRunInfozqv>();
    return *shared;
}

void OVRINRunInfozqv::replaceSharedManager() {
    std::lock_guard lock(runInfoMutex());
    sharedRunInfo() = std::make_unique<OVRINRunInfozqv>();
}

OVRINRunInfozqv::OVRINRunInfozqv() { ovrin_config(); }

void OVRINRunInfozqv::ovrin_config() {
    settingModel = platform::modelFromMap<OVRINSettingModelzqv>(OVRINGeneralConfigSettingzqv::settingConfig());
    ovrin_onInitRegion();
    auto& center = NotificationCenter::defaultCenter();
    center.removeObserver(this, kUserLoginStateChangeNotification);
    center.addObserver(this, kUserLoginStateChangeNotification,
                       [this](const platform::Notification&) { ovrin_handleUserLoginStateChangeNotification(); });
}

void OVRINRunInfozqv::reset() {
    settingModel = platform::modelFromMap<OVRINSettingModelzqv>(OVRINGeneralConfigSettingzqv::settingConfig());
}

void OVRINRunInfozqv::ovrin_onInitRegion() {
    std::optional<OVRINRegionModelzqv> region;
    const QString stored = platform::UserDefaults::standard().string(KCurrentRegionInfoKey);
    if (!stored.isEmpty())
        region = platform::modelFromJsonText<OVRINRegionModelzqv>(stored);
    if (!region)
        region = platform::modelFromMap<OVRINRegionModelzqv>(OVRINGeneralConfigSettingzqv::defaultRegionConfig());
    regionModel = *region;
}

void OVRINRunInfozqv::initConfig() {
    ovrin_syncCurrentRegion();
    syncServiceList();
}

void OVRINRunInfozqv::ovrin_handleUserLoginStateChangeNotification() { ovrin_syncCurrentRegion(); }

void OVRINRunInfozqv::ovrin_syncCurrentRegion() {
    QPointer<OVRINRunInfozqv> self(this);
    ConfigRequests::shared().getUserRegion([self](const ConfigAnswer& answer) {
        if (!self || answer.code != 200 || !answer.data.isObject())
            return;
        self->updateRegion(platform::modelFromJson<OVRINRegionModelzqv>(answer.data.toObject()));
    });
}

QString OVRINRunInfozqv::phoneCodeFromRegionResource(const QString& code) {
    bool found = false;
    const QByteArray bytes = platform::Resources::read(QStringLiteral("Region"), QStringLiteral("geojson"), &found);
    if (!found)
        return QString();
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (!doc.isArray())
        return QString();
    for (const OVRINRegionModelzqv& entry : platform::modelsFromJson<OVRINRegionModelzqv>(doc.array())) {
        if (entry.code == code)
            return entry.phoneCode;
    }
    return QString();
}

void OVRINRunInfozqv::updateRegion(const OVRINRegionModelzqv& region) {
    if (region.code == regionModel.code)
        return;
    regionModel = region;
    if (regionModel.phoneCode.isEmpty())
        regionModel.phoneCode = phoneCodeFromRegionResource(regionModel.code);

    // Keys without a value are left out of the stored text.
    QJsonObject object = platform::writeModel(regionModel);
    for (auto it = object.begin(); it != object.end();) {
        if (it->isNull() || (it->isString() && it->toString().isNull()))
            it = object.erase(it);
        else
            ++it;
    }
    const QString text = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    if (!text.isEmpty())
        platform::UserDefaults::standard().set(KCurrentRegionInfoKey, text);

    NotificationCenter::defaultCenter().post(kLocationStateChangeNotification);
    syncServiceList();
}

void OVRINRunInfozqv::syncServiceList() {
    QPointer<OVRINRunInfozqv> self(this);
    ConfigRequests::shared().getServieSupportList([self](const ConfigAnswer& answer) {
        if (!self || answer.code != 200 || !answer.data.isArray())
            return;
        self->serviceListArray = platform::modelsFromJson<OVRINServiceModelzqv>(answer.data.toArray());
    });
}

std::optional<OVRINServiceModelzqv> OVRINRunInfozqv::ovrin_serviceModelWithType(qint64 type) const {
    for (const OVRINServiceModelzqv& service : serviceListArray) {
        if (service.u_type == type)
            return service;
    }
    return std::nullopt;
}

bool OVRINRunInfozqv::is(const QString& code) { return sharedManager().regionModel.code == code; }
bool OVRINRunInfozqv::isIn() { return is(QStringLiteral("IN")); }
bool OVRINRunInfozqv::isJP() { return is(QStringLiteral("JP")); }
bool OVRINRunInfozqv::isGB() { return is(QStringLiteral("GB")); }
bool OVRINRunInfozqv::isFR() { return is(QStringLiteral("FR")); }
bool OVRINRunInfozqv::isDE() { return is(QStringLiteral("DE")); }
bool OVRINRunInfozqv::isIT() { return is(QStringLiteral("IT")); }
bool OVRINRunInfozqv::isES() { return is(QStringLiteral("ES")); }
bool OVRINRunInfozqv::isNL() { return is(QStringLiteral("NL")); }
bool OVRINRunInfozqv::isCH() { return is(QStringLiteral("CH")); }
bool OVRINRunInfozqv::isSE() { return is(QStringLiteral("SE")); }
bool OVRINRunInfozqv::isPT() { return is(QStringLiteral("PT")); }
bool OVRINRunInfozqv::isAU() { return is(QStringLiteral("AU")); }
bool OVRINRunInfozqv::isBR() { return is(QStringLiteral("BR")); }
bool OVRINRunInfozqv::isAR() { return is(QStringLiteral("AR")); }

bool OVRINRunInfozqv::isGBFRGEITEtc() {
    static const QStringList codes = {"GB", "FR", "DE", "IT", "ES", "NL", "CH", "SE", "PT", "IE",
                                      "NO", "FI", "IS", "DK", "AT", "RO", "GR", "HU", "CZ", "SK"};
    return codes.contains(sharedManager().regionModel.code);
}
