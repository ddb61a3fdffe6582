#include "foundation/network/OVRINCommonNetService.h"

#include <QJsonArray>
#include <QJsonObject>

#include "foundation/network/OVRINNetworkHooks.h"

#include <QBuffer>
#include <QFileInfo>
#include <QUrl>

namespace {

QString status(bool on) { return on ? QStringLiteral("ENABLE") : QStringLiteral("DISABLE"); }

// Uploads carry the session like every other call of a signed-in user.
ZQHHeaderDic uploadHeaders() {
    return OVRINBaseNetServicezqv::keyedWrite(OVRINNetworkConfig::requestAppAccountHeaderFiled(OVRINNetworkHooks::currentToken()),
                                              HttpMethod::Post);
}

} // namespace

QString OVRINCommonNetService::joinedList(const QStringList& items) {
    QString text;
    for (const QString& item : items)
        text += item + u',';
    if (text.endsWith(u','))
        text.chop(1);
    return text;
}

QString OVRINCommonNetService::menuType(qint64 type) {
    static const QStringList types{QStringLiteral("INDEX"), QStringLiteral("MINE"), QStringLiteral("MINE_SERVICE")};
    return type >= 0 && type < types.size() ? types.at(type) : QString();
}

ZQHTask OVRINCommonNetService::getCommonSwitchWithType(const QString& type, Completion onCompletionBlock) {
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/common/switch/getSwitch")),
                            {{QStringLiteral("type"), type}}, HttpMethod::Get, {}, std::move(onCompletionBlock));
}

ZQHTask OVRINCommonNetService::getCommonSwitchWithTypes(const QStringList& types, Completion onCompletionBlock) {
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/common/switch/getSwitchList")),
                            {{QStringLiteral("types"), joinedList(types)}}, HttpMethod::Get, {},
                            std::move(onCompletionBlock));
}

ZQHTask OVRINCommonNetService::updateCommonSwitchWithType(const QString& type, bool on, Completion onCompletionBlock) {
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/common/switch/updateSwitch")),
                            {{QStringLiteral("type"), type}, {QStringLiteral("status"), status(on)}},
                            HttpMethod::Put, {}, std::move(onCompletionBlock));
}

ZQHTask OVRINCommonNetService::updateCommonSwitchListWithTypes(const QString& types, bool on,
                                                               Completion onCompletionBlock) {
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/common/switch/updateSwitchList")),
                            {{QStringLiteral("types"), types}, {QStringLiteral("status"), status(on)}},
                            HttpMethod::Put, {}, std::move(onCompletionBlock));
}

ZQHTask OVRINCommonNetService::ovrin_updateCommonSwitchWithSymbol(const QString& symbolCode, const QString& type, bool on,
                                                                 Completion onCompletionBlock) {
    QVariantMap params{{QStringLiteral("symbolCode"), symbolCode}, {QStringLiteral("status"), status(on)}};
    if (!type.isEmpty())
        params.insert(QStringLiteral("type"), type);
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/common/switch/updateSymbolSwitch")), params,
                            HttpMethod::Put, {}, std::move(onCompletionBlock));
}

ZQHTask OVRINCommonNetService::ovrin_getCommonSwitchWithSymbol(const QString& symbolCode, const QStringList& types,
                                                              Completion onCompletionBlock) {
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/common/switch/getSymbolSwitch")),
                            {{QStringLiteral("symbolCode"), symbolCode}, {QStringLiteral("types"), types.join(u',')}},
                            HttpMethod::Get, {}, std::move(onCompletionBlock));
}

bool OVRINCommonNetService::enabelForKey(const OVRINResponseResultzqv& result, const QString& type) {
    for (const QJsonValue& entry : result.responseJson().toArray())
        if (entry.toObject().value(QStringLiteral("type")).toString() == type)
            return entry.toObject().value(QStringLiteral("status")).toString() == status(true);
    return false;
}

ZQHTask OVRINCommonNetService::profitPostList(qint64 pageNo, qint64 pageSize, const OVRINModelClass& modelClass,
                                              Completion onCompletionBlock) {
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/front/common/profitPost")),
                            {{QStringLiteral("pageNo"), QString::number(pageNo)},
                             {QStringLiteral("pageSize"), QString::number(pageSize)}},
                            HttpMethod::Get, modelClass, std::move(onCompletionBlock));
}

ZQHTask OVRINCommonNetService::updateFCMToken(const QString& token, Completion onCompletionBlock) {
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/front/common/fcmToken")),
                            {{QStringLiteral("token"), token}}, HttpMethod::Put, {},
                            std::move(onCompletionBlock));
}

ZQHTask OVRINCommonNetService::requestBannerWithType(const QString& type, const OVRINModelClass& modelClass,
                                                     Completion onCompletionBlock) {
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/front/common/banner")),
                            {{QStringLiteral("type"), type}}, HttpMethod::Get, modelClass,
                            std::move(onCompletionBlock));
}

ZQHTask OVRINCommonNetService::getRegionCodeListWithModelClass(const OVRINModelClass& modelClass,
                                                               Completion onCompletionBlock) {
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/common/region/code")), {}, HttpMethod::Get,
                            modelClass, std::move(onCompletionBlock));
}

ZQHTask OVRINCommonNetService::getServieSupportListWithModelClass(const OVRINModelClass& modelClass,
                                                                  Completion onCompletionBlock) {
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/front/common/support")), {},
                            HttpMethod::Get, modelClass, std::move(onCompletionBlock));
}

ZQHTask OVRINCommonNetService::getFrontConfig(const QStringList& keys, const OVRINModelClass& modelClass,
                                              Completion onCompletionBlock) {
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/front/common/config")),
                            {{QStringLiteral("keys"), joinedList(keys)}}, HttpMethod::Get, modelClass,
                            std::move(onCompletionBlock));
}

ZQHTask OVRINCommonNetService::ovrin_getFrontConfigText(const QStringList& keys, const OVRINModelClass& modelClass,
                                                        Completion onCompletionBlock) {
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/front/common/text")),
                            {{QStringLiteral("keys"), joinedList(keys)}}, HttpMethod::Get, modelClass,
                            std::move(onCompletionBlock));
}

ZQHTask OVRINCommonNetService::checkVersionUpdateWithModelClass(const OVRINModelClass& modelClass,
                                                                Completion onCompletionBlock) {
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/front/common/update")), {},
                            HttpMethod::Get, modelClass, std::move(onCompletionBlock));
}

ZQHTask OVRINCommonNetService::startAppWithModelClass(const OVRINModelClass& modelClass,
                                                      Completion onCompletionBlock) {
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/front/common/start")), {}, HttpMethod::Put,
                            modelClass, std::move(onCompletionBlock));
}

ZQHTask OVRINCommonNetService::getCommonMenuWithModelClass(const OVRINModelClass& modelClass, qint64 type,
                                                           Completion onCompletionBlock) {
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/front/common/menu")),
                            {{QStringLiteral("type"), menuType(type)}}, HttpMethod::Get, modelClass,
                            std::move(onCompletionBlock));
}

ZQHTask OVRINCommonNetService::surveySubmit(const QVariantMap& parms, Completion onCompletionBlock) {
    return requestJson(HttpMethod::Post, QStringLiteral("/front/survey/submit"), parms, {},
                       std::move(onCompletionBlock));
}

ZQHTask OVRINCommonNetService::doUploadImage(const QImage& image, const QString& type, double compression,
                                             const OVRINModelClass& modelClass, Progress onProgressBlock,
                                             Completion onCompletionBlock) {
    load();
    QByteArray jpeg;
    if (!image.isNull()) {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG", qBound(0, int(compression * 100 + 0.5), 100));
    }
    const QVariantMap fields{{kUploadTypeField, type.isNull() ? QStringLiteral("") : type}};
    return ZQHNetWorkManager::sharedInstance().doUploadWithUrl(
        appendPathWithSuffix(kUploadPath), jpeg, fields, uploadHeaders(), std::move(onProgressBlock),
        [modelClass, onCompletionBlock = std::move(onCompletionBlock)](const std::optional<QByteArray>& responseObject,
                                                                       const std::optional<ZQHNetError>& error) {
            parseOCResponseObject(responseObject, modelClass, error, onCompletionBlock);
        });
}

ZQHTask OVRINCommonNetService::doUploadDataWithPath(const QString& path, const QString& type,
                                                    Progress onProgressBlock, Completion onCompletionBlock) {
    load();
    const QVariantMap fields{{kUploadTypeField, type.isNull() ? QStringLiteral("") : type}};
    const QVariantMap part{{QStringLiteral("name"), QStringLiteral("file")},
                           {QStringLiteral("fileName"), QFileInfo(path).fileName()},
                           {QStringLiteral("mimeType"), QStringLiteral("audio/amr")}};
    return ZQHNetWorkManager::sharedInstance().doUploadWithUrl(
        appendPathWithSuffix(kUploadPath), QUrl::fromLocalFile(path), fields, part, uploadHeaders(),
        std::move(onProgressBlock),
        [onCompletionBlock = std::move(onCompletionBlock)](const std::optional<QByteArray>& responseObject,
                                                           const std::optional<ZQHNetError>& error) {
            parseOCResponseObject(responseObject, {}, error, onCompletionBlock);
        });
}
