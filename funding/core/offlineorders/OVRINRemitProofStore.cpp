#include "funding/core/offlineorders/OVRINRemitProofStore.h"

#include "platform/core/AppPaths.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/UserDefaults.h"
#include "user/core/session/OVRINUserManagerzqv.h"
#include "user/core/session/OVRINUserModelzqv.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QString kPayerCardKey = QStringLiteral("kRemitInfoCardNumberChacheKey");
const QString kPayerNameKey = QStringLiteral("kRemitInfoUserNameChacheKey");

QString signedInUserId() { return OVRINUserManagerzqv::sharedManager().signedInUserId(); }

// A user's key: the design's key with the user's id, so no user reads another's payer.
QString payerKey(const QString& key, const QString& userId) { return key + QLatin1Char('.') + userId; }

} // namespace

OVRINRemitProofStore::OVRINRemitProofStore(const QString& name, qint64 byteLimit)
    : m_name(name), m_byteLimit(byteLimit) {}

QString OVRINRemitProofStore::folder() const {
    const QString userId = signedInUserId();
    if (userId.isEmpty())
        return QString();
    // The user's id hashed: a folder name from server text never leaves the store.
    const QString userPart =
        QString::fromLatin1(QCryptographicHash::hash(userId.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
    return platform::AppPaths::subDir(m_name) + QLatin1Char('/') + userPart;
}

QString OVRINRemitProofStore::fileFor(const QString& key) const {
    const QString dir = folder();
    if (dir.isEmpty())
        return QString();
    return dir + QLatin1Char('/')
           + QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex());
}

void OVRINRemitProofStore::setObject(const QByteArray& archive, const QString& key) {
    const QString path = fileFor(key);
    if (path.isEmpty() || archive.size() > m_byteLimit)
        return;
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(archive) != archive.size() || !file.commit())
        return;
    trim(path);
}

std::optional<QByteArray> OVRINRemitProofStore::objectForKey(const QString& key) const {
    const QString path = fileFor(key);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

void OVRINRemitProofStore::removeObjectForKey(const QString& key) {
    const QString path = fileFor(key);
    if (!path.isEmpty())
        QFile::remove(path);
}

void OVRINRemitProofStore::removeAll(const QString& name) { QDir(platform::AppPaths::subDir(name)).removeRecursively(); }

void OVRINRemitProofStore::trim(const QString& written) const {
    // The entry just written stays; then newest first, the oldest go once the total passes
    // the limit.
    const QFileInfo kept(written);
    qint64 total = kept.size();
    const QFileInfoList files = QDir(kept.path()).entryInfoList(QDir::Files, QDir::Time);
    for (const QFileInfo& info : files) {
        if (info.absoluteFilePath() == kept.absoluteFilePath())
            continue;
        total += info.size();
        if (total > m_byteLimit)
            QFile::remove(info.absoluteFilePath());
    }
}

namespace remit_payer {

QString cardNumber() {
    const QString userId = signedInUserId();
    return userId.isEmpty() ? QString()
                            : platform::UserDefaults::standard().string(payerKey(kPayerCardKey, userId));
}

QString userName() {
    const QString userId = signedInUserId();
    return userId.isEmpty() ? QString()
                            : platform::UserDefaults::standard().string(payerKey(kPayerNameKey, userId));
}

void remember(const QString& card, const QString& name) {
    const QString userId = signedInUserId();
    if (userId.isEmpty())
        return;
    platform::UserDefaults::standard().set(payerKey(kPayerCardKey, userId), card);
    platform::UserDefaults::standard().set(payerKey(kPayerNameKey, userId), name);
}

void forgetAll() {
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    for (const QString& key : defaults.keys())
        if (key.startsWith(kPayerCardKey) || key.startsWith(kPayerNameKey))
            defaults.remove(key);
    OVRINRemitProofStore::removeAll(QString::fromLatin1(OVRINRemitProofStore::kRemitStoreName));
    OVRINRemitProofStore::removeAll(QString::fromLatin1(OVRINRemitProofStore::kUsdtStoreName));
}

void installSignOutClearing() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    platform::NotificationCenter::defaultCenter().addObserver(
        QCoreApplication::instance(), kUserLoginStateChangeNotification, [](const platform::Notification&) {
            if (!OVRINUserManagerzqv::sharedManager().isLogin())
                forgetAll();
        });
}

} // namespace remit_payer
