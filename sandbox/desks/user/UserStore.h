#pragma once

#include "sandbox/storage/StatusTexts.h"

#include <QJsonObject>
#include <QString>
#include <optional>

namespace sandbox {

class SandboxDatabase;
class SignInThrottle;

// The sandbox's users, their verification codes and their links to outside sign-in
// accounts, in the sandbox database. Phones are "calling code-number" ("44-7700900123"),
// e-mail addresses are kept in lower case. Passwords are stored as salted slow hashes.
// Where a live account's deletion request stands, stored and sent as "SUBMIT" (under
// review), "APPROVED", "REJECTED".
enum class DeletionReviewStatus { Submit, Approved, Rejected };
const StatusTexts<DeletionReviewStatus>& deletionReviewStatuses();

class UserStore {
public:
    enum class Kind { Phone, Email };

    static constexpr int kCodeLength = 4;
    static constexpr qint64 kCodeIntervalMs = 60 * 1000;     // one code per destination per minute
    static constexpr qint64 kCodeLifetimeMs = 10 * 60 * 1000;
    // Codes sent and not used within an hour, for one device and for one client address:
    // more are refused until the oldest of them is an hour old (or used).
    static constexpr int kDeviceCodes = 5;
    static constexpr int kAddressCodes = 20;
    static constexpr qint64 kCodeWindowMs = 60 * 60 * 1000;

    struct User {
        QString id;
        QString mobile;
        QString email;
        QString nickname;
        QString profilePhoto;
        QString regionCode;
        QString locale;
        QString passwordHash;
        bool vip = false;
        bool trial = false;
        qint64 trialEndMs = 0;
        int failedSignIns = 0;
        qint64 lockedUntilMs = 0;
        qint64 createdMs = 0; // when the user registered
    };

    // Where a request for a code comes from: the client's address and the device it names.
    struct CodeSource {
        QString address;
        QString device;
    };
    enum class SendResult { Sent, TooSoon, DeviceLimit, AddressLimit };
    enum class CodeResult { Valid, Wrong, Missing, Expired, Slowed };

    explicit UserStore(SandboxDatabase& database);
    SandboxDatabase& database() { return m_db; }

    // "PHONE" or "EMAIL"; none for anything else.
    static std::optional<Kind> kindOf(const QString& type);
    // The destination in its stored form, or none when it is not a phone number (resp.
    // e-mail address).
    static std::optional<QString> normalised(Kind kind, const QString& dest);
    // The rules of a password: 8 to 24 letters, digits and the usual symbols.
    static bool isValidPassword(const QString& password);

    // A new code for the destination, unless one was sent there less than a minute ago, or
    // the source's device or address has kDeviceCodes or kAddressCodes codes of the last
    // hour not used (*waitSeconds then tells how long to wait). `ownerId` is the signed-in
    // user who asked for it (empty when nobody is signed in).
    SendResult issueCode(const QString& dest, QString* code, int* waitSeconds, const CodeSource& source,
                         const QString& ownerId = QString());
    // Checks a code for the destination as the source sends it; a valid one is used up by
    // consumeCode() in the transaction that acts on it. A wrong code leaves the code as it
    // is: it is the source that is slowed (`throttle`; Slowed, with *waitMs, before the code
    // is read while the source waits), never the owner's code voided.
    CodeResult checkCode(const QString& dest, const QString& code, SignInThrottle& throttle, const CodeSource& source,
                         qint64* waitMs = nullptr);
    [[nodiscard]] bool consumeCode(const QString& dest);
    // The signed-in user the destination's last code was sent for; empty for one sent
    // without a session, or none sent.
    QString codeOwner(const QString& dest);
    // The last code sent to the destination (the sandbox's stand-in for SMS and e-mail).
    std::optional<QString> lastCode(const QString& dest);
    // The destinations a phone number as a person types it may stand for: the stored form
    // "44-7700900123" from "+447700900123", "+44 7700 900123", "0044 7700-900123" (each
    // split of the calling code is tried), and from a national "7700900123" or
    // "07700900123" every phone with a code sent to that number. Empty for no phone number.
    QStringList phoneCodeDestinations(const QString& typed);
    // The newest code sent to one of the destinations, with its destination.
    std::optional<std::pair<QString, QString>> newestCode(const QStringList& dests);
    void forgetCode(const QString& dest);
    // Every code sent, with the minutes between codes and what the sources asked for.
    void forgetCodes();

    std::optional<User> findById(const QString& id);
    std::optional<User> findByAccount(Kind kind, const QString& dest);
    std::optional<User> findBySocial(const QString& platform, const QString& subject);
    // A new user; none when the phone or address is taken.
    std::optional<User> create(const User& fields);
    [[nodiscard]] bool linkSocial(const QString& platform, const QString& subject, const QString& userId);

    [[nodiscard]] bool setAccount(const QString& userId, Kind kind, const QString& dest);
    [[nodiscard]] bool setPasswordHash(const QString& userId, const QString& hash);
    [[nodiscard]] bool setProfile(const QString& userId, const QJsonObject& changes);
    [[nodiscard]] bool setRegion(const QString& userId, const QString& regionCode);
    [[nodiscard]] bool setVip(const QString& userId, bool vip, bool trial, qint64 trialEndMs);
    // When the user registered (a user with a past, for the control side).
    [[nodiscard]] bool setCreated(const QString& userId, qint64 createdMs);

    // Closes the account: its phone, address and password are released and its outside
    // sign-in links removed, so nobody signs in to it again. Sessions are the caller's.
    [[nodiscard]] bool close(const QString& userId);

    // A live account's deletion request: who asks, the document and a photo of them, and
    // the reviewer's decision.
    struct DeletionReview {
        QString name;
        QString documentType;
        QString idNo;
        QString img;
        DeletionReviewStatus status = DeletionReviewStatus::Submit;
        QString rejectReason;
        qint64 createMs = 0;
        qint64 decideMs = 0;
    };
    // False when a request is already under review or approved.
    [[nodiscard]] bool fileDeletionReview(const QString& userId, const DeletionReview& review);
    std::optional<DeletionReview> deletionReview(const QString& userId);
    // False when no request of the user is under review.
    [[nodiscard]] bool decideDeletionReview(const QString& userId, bool approved, const QString& rejectReason);

    // The user as the app reads it: "id" and the profile fields.
    static QJsonObject toJson(const User& user);

private:
    std::optional<User> findOne(const QString& where, const QString& value);

    SandboxDatabase& m_db;
};

} // namespace sandbox
