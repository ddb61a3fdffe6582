#include "foundation/util/UUIDManager.h"

#include "foundation/util/KeyChainManager.h"
#include "foundation/util/NSString+MD5Hash.h"
#include "foundation/util/ZQHDeviceInfo.h"

#include <QUuid>

QString UUIDManager::uuidKey() { return zqh_md5String(ZQHDeviceInfo::appBundleID() + QStringLiteral(".uuid")); }

QString UUIDManager::zqh_md5String(const QString& text) { return qj_md5String(text); }

void UUIDManager::saveUUID(const QString& uuid) {
    if (uuid.isEmpty())
        return;
    KeyChainManager::save(uuidKey(), uuid);
}

QString UUIDManager::UUID() {
    QString uuid = KeyChainManager::load(uuidKey()).toString();
    if (uuid.contains(QLatin1Char('-'))) {
        KeyChainManager::delete_(uuidKey());
        uuid.clear();
    }
    if (uuid.isEmpty()) {
        uuid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        uuid.replace(QLatin1Char('-'), QLatin1Char('_'));
        saveUUID(uuid);
    }
    return uuid;
}

void UUIDManager::deleteUUID() { KeyChainManager::delete_(uuidKey()); }
