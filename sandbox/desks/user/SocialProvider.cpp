/*
 * Issues and checks signed tokens that carry a social identity, as base64url JSON, a dot and an
 * HMAC-SHA256 signature. Both sides use a random key made in the constructor, so a token signed
 * under another key, such as one from before a restart, is refused.
 */
#include "sandbox/desks/user/SocialProvider.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>

#include <openssl/crypto.h>

namespace sandbox {
namespace {

// This alphabet has no dot, so a dot can separate the two parts.
constexpr auto kSocialTokenBase64 = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QByteArray socialTokenSignature(const QByteArray& key, const QByteArray& payload) {
    return QMessageAuthenticationCode::hash(payload, key, QCryptographicHash::Sha256);
}

} // namespace

SocialProvider::SocialProvider() : m_key(32, Qt::Uninitialized) {
    // The 32 bytes are filled as eight 32-bit words, so the key size must stay a multiple of 4.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(m_key.data()), m_key.size() / 4);
}

bool SocialProvider::isKnownPlatform(const QString& platform) {
    static const QStringList platforms{QStringLiteral("GOOGLE"), QStringLiteral("FACEBOOK"), QStringLiteral("APPLE")};
    return platforms.contains(platform);
}

// Trimming and lower-casing give one subject however the email is typed, and the platform in the
// seed keeps equal emails on two platforms apart. The 20 hex digits kept are 80 bits of the hash.
QString SocialProvider::subjectOf(const QString& platform, const QString& email) {
    const QByteArray seed = (platform + QLatin1Char(':') + email.trimmed().toLower()).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(seed, QCryptographicHash::Sha256).toHex().left(20));
}

QString SocialProvider::issue(const Identity& identity) const {
    const QJsonObject claims{{QStringLiteral("platform"), identity.platform},
                             {QStringLiteral("sub"), identity.subject},
                             {QStringLiteral("email"), identity.email},
                             {QStringLiteral("name"), identity.name},
                             {QStringLiteral("exp"), QDateTime::currentMSecsSinceEpoch() + kTokenLifetimeMs}};
    const QByteArray payload = QJsonDocument(claims).toJson(QJsonDocument::Compact).toBase64(kSocialTokenBase64);
    // The signature covers the encoded payload, so verify() can check it before decoding anything.
    return QString::fromLatin1(payload + '.' + socialTokenSignature(m_key, payload).toBase64(kSocialTokenBase64));
}

std::optional<SocialProvider::Identity> SocialProvider::verify(const QString& token) const {
    const QList<QByteArray> parts = token.toLatin1().split('.');
    if (parts.size() != 2)
        return std::nullopt;
    const QByteArray expected = socialTokenSignature(m_key, parts[0]);
    const auto given = QByteArray::fromBase64Encoding(parts[1], kSocialTokenBase64 | QByteArray::AbortOnBase64DecodingErrors);
    // The sizes must agree first, because the comparison reads the expected length from both
    // buffers.
    if (!given || given.decoded.size() != expected.size()
        || CRYPTO_memcmp(given.decoded.constData(), expected.constData(), size_t(expected.size())) != 0)
        return std::nullopt;
    const auto payload = QByteArray::fromBase64Encoding(parts[0], kSocialTokenBase64 | QByteArray::AbortOnBase64DecodingErrors);
    if (!payload)
        return std::nullopt;
    const QJsonObject claims = QJsonDocument::fromJson(payload.decoded).object();
    // A missing "exp" reads as 0 and so counts as expired.
    if (claims.value(QStringLiteral("exp")).toDouble() <= double(QDateTime::currentMSecsSinceEpoch()))
        return std::nullopt;
    Identity identity{claims.value(QStringLiteral("platform")).toString(), claims.value(QStringLiteral("sub")).toString(),
                      claims.value(QStringLiteral("email")).toString(), claims.value(QStringLiteral("name")).toString()};
    if (!isKnownPlatform(identity.platform) || identity.subject.isEmpty())
        return std::nullopt;
    return identity;
}

} // namespace sandbox
