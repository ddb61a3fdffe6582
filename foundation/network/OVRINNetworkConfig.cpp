#include "foundation/network/OVRINNetworkConfig.h"

#include "foundation/network/OVRINDESEncryptorzqv.h"
#include "foundation/network/OVRINNetworkHooks.h"
#include "foundation/util/AppDelegate.h"
#include "platform/core/Clock.h"
#include "platform/core/ModelJson.h"
#include "platform/core/NotificationCenter.h"
#include "platform/network/HttpClient.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QUrl>
#include <optional>

namespace {

const QString kGeneralParam = QStringLiteral("GeneralParam");
const QString kAuthorization = QStringLiteral("Authorization");

// The device header's cache slot. A reset may come from any thread.
struct HeaderSlot {
    QMutex mutex;
    std::optional<ZQHHeaderDic> header;
};
HeaderSlot& headerSlot() {
    static HeaderSlot slot;
    return slot;
}

QString formValueText(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Double:
    case QMetaType::Float: return platform::jsonNumberText(value.toDouble());
    case QMetaType::QString:
        // Letters, digits, "-._~/?" stay; everything else goes as %XX of its UTF-8 bytes.
        return QString::fromLatin1(QUrl::toPercentEncoding(value.toString(), "/?"));
    default: return value.toString();
    }
}

} // namespace

void OVRINNetworkConfig::load() {
    static const bool loaded = [] {
        // Owned by the application object, so the observer lives as long as the process.
        platform::NotificationCenter::defaultCenter().addObserver(
            nullptr, kIDFADidChangeNotification, [](const platform::Notification&) { reset(); });
        platform::HttpClient::setCredentials(uploadAuthorization);
        return true;
    }();
    Q_UNUSED(loaded);
}

void OVRINNetworkConfig::reset() {
    HeaderSlot& slot = headerSlot();
    QMutexLocker lock(&slot.mutex);
    slot.header.reset();
}

void OVRINNetworkConfig::resetGeneralDeviceInfoHeaderFiled() { reset(); }

ZQHHeaderDic OVRINNetworkConfig::requestGeneralDeviceInfoHeaderFiled() {
    load();
    HeaderSlot& slot = headerSlot();
    {
        QMutexLocker lock(&slot.mutex);
        if (slot.header)
            return *slot.header;
    }
    // Built outside the lock: the device information may ask the keychain.
    const QVariantMap info = OVRINNetworkHooks::currentDeviceInfoConfig();
    const QByteArray json = QJsonDocument(QJsonObject::fromVariantMap(info)).toJson(QJsonDocument::Compact);
    const ZQHHeaderDic header{{kGeneralParam, QString::fromUtf8(json)}};
    QMutexLocker lock(&slot.mutex);
    slot.header = header;
    return header;
}

ZQHHeaderDic OVRINNetworkConfig::requestAppAccountHeaderFiled(const QString& token) {
    return {{kAuthorization, token.isEmpty() ? QString() : QStringLiteral("Bearer ") + token}};
}

QByteArray OVRINNetworkConfig::uploadAuthorization(const QUrl& url) {
    const QUrl front(OVRINNetworkHooks::currentFrontDomain());
    const auto origin = [](const QUrl& u) { return u.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo); };
    if (!url.isValid() || !front.isValid() || front.host().isEmpty() || origin(url) != origin(front)
        || !url.path().startsWith(QLatin1String("/uploads/")) || !url.userInfo().isEmpty())
        return QByteArray();
    const QString token = OVRINNetworkHooks::currentToken();
    return token.isEmpty() ? QByteArray() : QByteArray("Bearer ") + token.toUtf8();
}

void OVRINNetworkConfig::refreshHeldRequest(platform::HttpRequest& request) {
    std::optional<ZQHHeaderDic> now;
    for (auto& [name, value] : request.headers) {
        const QString key = QString::fromUtf8(name);
        if (key != kGeneralParam && key != kAuthorization)
            continue;
        if (!now) {
            now = requestGeneralDeviceInfoHeaderFiled();
            now->insert(requestAppAccountHeaderFiled(OVRINNetworkHooks::currentToken()));
        }
        value = now->value(key).toUtf8();
    }
}

QString OVRINNetworkConfig::requestArgumentText(const QVariantMap& parms, OVRINEncryptMethod method) {
    if (method == OVRINEncryptMethod::Form) {
        QString text;
        for (auto it = parms.cbegin(); it != parms.cend(); ++it) {
            const QString pair = it.key() + u'=' + formValueText(it.value());
            if (text.size() < 2)
                text = pair;
            else
                text += u'&' + pair;
        }
        return text;
    }
    if (method == OVRINEncryptMethod::Json)
        return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(parms)).toJson(QJsonDocument::Compact));
    return QString();
}

QString OVRINNetworkConfig::currentStamp() { return QString::number(platform::Clock::nowMs()); }

QVariantMap OVRINNetworkConfig::encryptRequestArgument(const QVariantMap& parms) {
    return encryptRequestArgument(parms, OVRINEncryptMethod::Form);
}

QVariantMap OVRINNetworkConfig::encryptRequestArgument(const QVariantMap& parms, OVRINEncryptMethod method) {
    return encryptRequestArgumentString(requestArgumentText(parms, method));
}

QVariantMap OVRINNetworkConfig::encryptRequestArgumentString(const QString& parms) {
    const QString stamp = currentStamp();
    const QByteArray data = OVRINDESEncryptorzqv::encyptPostData(parms.toUtf8(), stamp);
    return {{QStringLiteral("data"), QString::fromUtf8(data)}, {QStringLiteral("stamp"), stamp}};
}

QString OVRINNetworkConfig::urlWithDomian(const QString& domain, const QString& suffixPath) {
    if (domain.isEmpty() || suffixPath.isEmpty())
        return QString();
    if (suffixPath.startsWith(u'/'))
        return domain + suffixPath;
    return domain + u'/' + suffixPath;
}
