/*
 * Turns passwords into scrypt hashes that carry their own cost and salt, and checks passwords
 * against such strings. Both directions share one hashing helper. Checking takes the cost from the
 * stored string, so hashes made under other cost constants can still be checked.
 */
#include "sandbox/desks/user/PasswordHash.h"

#include <QRandomGenerator>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace sandbox {
namespace {

constexpr int kScryptLogN = 14;
constexpr int kScryptR = 8;
constexpr int kScryptP = 1;
constexpr int kScryptSaltBytes = 16;
constexpr int kScryptHashBytes = 32;
// scrypt needs about 128 * r * N bytes: 128 * 8 * 16384 is 16 MiB, well below this cap. Stored
// costs that need more make the hashing fail, even when they pass the range checks in verify().
constexpr quint64 kScryptMaxMemory = 64ULL * 1024 * 1024;

QByteArray scryptHash(const QByteArray& password, const QByteArray& salt, int logN, int r, int p) {
    QByteArray out(kScryptHashBytes, Qt::Uninitialized);
    const int ok = EVP_PBE_scrypt(password.constData(), size_t(password.size()),
                                  reinterpret_cast<const unsigned char*>(salt.constData()), size_t(salt.size()),
                                  quint64(1) << logN, quint64(r), quint64(p), kScryptMaxMemory,
                                  reinterpret_cast<unsigned char*>(out.data()), size_t(out.size()));
    return ok == 1 ? out : QByteArray();
}

} // namespace

QString PasswordHash::make(const QString& password) {
    QByteArray salt(kScryptSaltBytes, Qt::Uninitialized);
    // Filled as four 32-bit words, so the salt size must stay a multiple of 4.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), kScryptSaltBytes / 4);
    const QByteArray hash = scryptHash(password.toUtf8(), salt, kScryptLogN, kScryptR, kScryptP);
    if (hash.isEmpty())
        return {};
    return QStringLiteral("scrypt$%1$%2$%3$%4$%5")
        .arg(kScryptLogN)
        .arg(kScryptR)
        .arg(kScryptP)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(hash.toBase64()));
}

bool PasswordHash::verify(const QString& password, const QString& stored) {
    const QStringList parts = stored.split(QLatin1Char('$'));
    // Five dollar signs make six parts; base64 contains none.
    if (parts.size() != 6 || parts[0] != QLatin1String("scrypt"))
        return false;
    bool okN = false, okR = false, okP = false;
    const int logN = parts[1].toInt(&okN), r = parts[2].toInt(&okR), p = parts[3].toInt(&okP);
    if (!okN || !okR || !okP || logN < 1 || logN > 20 || r < 1 || r > 32 || p < 1 || p > 16)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts[4].toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts[5].toLatin1());
    const QByteArray actual = scryptHash(password.toUtf8(), salt, logN, r, p);
    // Without the first test, a failed hashing would equal an empty stored hash. Sizes are
    // compared before CRYPTO_memcmp, which reads the same length from both sides.
    return !actual.isEmpty() && actual.size() == expected.size()
           && CRYPTO_memcmp(actual.constData(), expected.constData(), size_t(actual.size())) == 0;
}

} // namespace sandbox
