#include "foundation/util/KeyChainManager.h"

#include "platform/core/Keychain.h"
#include "platform/core/Log.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {
// The archive is a one-element JSON array, so that a bare text or number keeps its type.
QByteArray archive(const QVariant& value) {
    return QJsonDocument(QJsonArray{QJsonValue::fromVariant(value)}).toJson(QJsonDocument::Compact);
}

QVariant unarchive(const QString& key, const QByteArray& data) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    QString reason;
    if (error.error != QJsonParseError::NoError)
        reason = error.errorString();
    else if (!doc.isArray() || doc.array().size() != 1)
        reason = QStringLiteral("not an archived object");
    if (!reason.isEmpty()) {
        platform::Log::warn(QStringLiteral("keychain"), QStringLiteral("Unarchive of %1 failed: %2").arg(key, reason));
        return QVariant();
    }
    return doc.array().first().toVariant();
}

// The platform keychain keeps items by one name: the service of the key's attributes.
QString itemName(const QString& key) {
    return KeyChainManager::getKeychainQuery(key).value(QStringLiteral("service")).toString();
}
} // namespace

QVariantMap KeyChainManager::getKeychainQuery(const QString& key) {
    return {
        {QStringLiteral("class"), QStringLiteral("genericPassword")},
        {QStringLiteral("service"), key},
        {QStringLiteral("account"), key},
        {QStringLiteral("accessible"), QStringLiteral("afterFirstUnlock")},
    };
}

void KeyChainManager::save(const QString& key, const QVariant& data) {
    // A write replaces the item of the key, as deleting it first would.
    platform::Keychain::shared().write(itemName(key), archive(data));
}

void KeyChainManager::load(const QString& key, LoadHandler done) {
    platform::Keychain::shared().read(itemName(key), [key, done = std::move(done)](const std::optional<QByteArray>& data) {
        if (done)
            done(data ? unarchive(key, *data) : QVariant());
    });
}

void KeyChainManager::delete_(const QString& key) { platform::Keychain::shared().remove(itemName(key)); }
