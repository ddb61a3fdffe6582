#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace sandbox {

// The sandbox's stand-in for the outside sign-in services (Google, Facebook, Apple): it
// vouches for an account by an identity token that only it can sign (HMAC-SHA256 with a
// key made for this run), and the sign-in endpoint checks such tokens.
class SocialProvider {
public:
    static constexpr qint64 kTokenLifetimeMs = 10 * 60 * 1000;

    struct Identity {
        QString platform; // "GOOGLE", "FACEBOOK", "APPLE"
        QString subject;  // the account's stable id at that service
        QString email;
        QString name;
    };

    SocialProvider();

    static bool isKnownPlatform(const QString& platform);
    // The account of the e-mail address at the platform.
    static QString subjectOf(const QString& platform, const QString& email);
    // A signed token vouching for the identity until kTokenLifetimeMs from now.
    QString issue(const Identity& identity) const;
    // The identity of a token that this provider signed and that has not expired.
    std::optional<Identity> verify(const QString& token) const;

private:
    QByteArray m_key;
};

} // namespace sandbox
