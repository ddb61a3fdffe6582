/*
 * Keeps users, verification codes, outside sign-in links and deletion reviews as rows behind one
 * shared SandboxDatabase reference; the object caches nothing, so each lookup reads the tables
 * afresh. A code's path is normalised(), issueCode(), checkCode(), then consumeCode() inside the
 * caller's own transaction, and the row outlives its use because the send interval is measured
 * from it. Lookups compare text exactly, so destinations have to be passed in the form
 * normalised() returns. Uniqueness of phones, addresses and links rests on table constraints,
 * which make the write fail, rather than on a lookup beforehand. Deletion reviews move from
 * submitted to approved or rejected through conditional SQL, with the changed-row count telling
 * whether the step took place.
 */
#include "sandbox/desks/user/UserStore.h"

#include "platform/core/Log.h"
#include "sandbox/desks/user/ConfigCatalog.h"
#include "sandbox/desks/user/SignInThrottle.h"
#include "sandbox/storage/RecordColumns.h"
#include "sandbox/storage/SandboxDatabase.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace sandbox {
namespace {

// Wall-clock milliseconds since the epoch, in the same unit as the *_ms columns, so that stored
// times can be compared with it directly.
qint64 userStoreNowMs() { return QDateTime::currentMSecsSinceEpoch(); }

// Ties each column to its struct field, so the SELECT list from names() and the values taken by
// read() come from one table and keep the same order. The id has its own reader because it is an
// integer in the database and text in User.
const RecordColumns<UserStore::User> kUserStoreColumns{
    {"id", &UserStore::User::id, [](const SqlStatement& row, int at) { return QString::number(row.integer(at)); }},
    {"mobile", &UserStore::User::mobile},
    {"email", &UserStore::User::email},
    {"nickname", &UserStore::User::nickname},
    {"profile_photo", &UserStore::User::profilePhoto},
    {"region_code", &UserStore::User::regionCode},
    {"locale", &UserStore::User::locale},
    {"password_hash", &UserStore::User::passwordHash},
    {"vip", &UserStore::User::vip},
    {"trial", &UserStore::User::trial},
    {"trial_end_ms", &UserStore::User::trialEndMs},
    {"failed_sign_ins", &UserStore::User::failedSignIns},
    {"locked_until_ms", &UserStore::User::lockedUntilMs},
    {"created_ms", &UserStore::User::createdMs},
};

// An empty text is stored as NULL, so that the unique columns allow many users without one.
QString userStoreNullIfEmpty(const QString& text) { return text.isEmpty() ? QString() : text; }

// A verification code sent to a phone or an address: when, and until when.
struct VerificationCode {
    QString code;
    qint64 sentMs = 0;
    // Becomes 0 once consumeCode() has spent the code: issueCode() leaves such rows out of its
    // limits, and checkCode() finds them expired.
    qint64 expiresMs = 0;
};

const RecordColumns<VerificationCode> kCodeColumns{
    {"code", &VerificationCode::code},
    {"sent_ms", &VerificationCode::sentMs},
    {"expires_ms", &VerificationCode::expiresMs},
};

// Returns the row whatever its state, expired and used codes included; judging the expiry is left
// to the caller. There is at most one row, as dest is the primary key.
std::optional<VerificationCode> storedCode(SandboxDatabase& db, const QString& dest) {
    return sqlFirstRow(db.query(QStringLiteral("SELECT %1 FROM verification_codes WHERE dest = ?").arg(kCodeColumns.names()), dest),
                       kCodeColumns.reader());
}

} // namespace

UserStore::UserStore(SandboxDatabase& database) : m_db(database) {
    // The order inside step 1 matters: SQLite creates sqlite_sequence along with the first
    // AUTOINCREMENT table, so the seed row can only be inserted after users exists. With the seed
    // at 10000000 the first user gets id 10000001. The columns added in steps 3 and 4 need their
    // defaults, since SQLite refuses to add a NOT NULL column without one.
    const bool ready = m_db.migrate(
        QStringLiteral("users"),
        {{1, "CREATE TABLE users ("
             " id INTEGER PRIMARY KEY AUTOINCREMENT,"
             " mobile TEXT UNIQUE,"
             " email TEXT UNIQUE,"
             " password_hash TEXT,"
             " nickname TEXT NOT NULL DEFAULT '',"
             " profile_photo TEXT NOT NULL DEFAULT '',"
             " region_code TEXT NOT NULL DEFAULT '',"
             " locale TEXT NOT NULL DEFAULT '',"
             " vip INTEGER NOT NULL DEFAULT 0,"
             " trial INTEGER NOT NULL DEFAULT 0,"
             " trial_end_ms INTEGER NOT NULL DEFAULT 0,"
             " failed_sign_ins INTEGER NOT NULL DEFAULT 0,"
             " locked_until_ms INTEGER NOT NULL DEFAULT 0,"
             " created_ms INTEGER NOT NULL);"
             // User ids start at eight digits.
             "INSERT INTO sqlite_sequence (name, seq) VALUES ('users', 10000000);"
             "CREATE TABLE social_accounts ("
             " platform TEXT NOT NULL,"
             " subject TEXT NOT NULL,"
             " user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
             " PRIMARY KEY (platform, subject));"
             "CREATE TABLE verification_codes ("
             " dest TEXT PRIMARY KEY,"
             " code TEXT NOT NULL,"
             " sent_ms INTEGER NOT NULL,"
             " expires_ms INTEGER NOT NULL,"
             " tries INTEGER NOT NULL DEFAULT 0);"},
         // A live account's deletion waits for a reviewer's decision.
         {2, "CREATE TABLE deletion_reviews ("
             " user_id INTEGER PRIMARY KEY REFERENCES users(id) ON DELETE CASCADE,"
             " name TEXT NOT NULL, document_type TEXT NOT NULL, id_no TEXT NOT NULL, img TEXT NOT NULL,"
             " status TEXT NOT NULL, reject_reason TEXT NOT NULL DEFAULT '',"
             " create_ms INTEGER NOT NULL, decide_ms INTEGER NOT NULL DEFAULT 0);"},
         // The user whose signed-in request asked for the code; empty for a code asked for
         // without a session (registration, sign-in, a forgotten password).
         {3, "ALTER TABLE verification_codes ADD COLUMN owner_id TEXT NOT NULL DEFAULT '';"},
         // Where the request for the code came from: a source's unused codes are limited.
         {4, "ALTER TABLE verification_codes ADD COLUMN source_address TEXT NOT NULL DEFAULT '';"
             "ALTER TABLE verification_codes ADD COLUMN source_device TEXT NOT NULL DEFAULT '';"}});
    // A failed migration is only logged, and the store is constructed all the same.
    if (!ready)
        platform::Log::error(QStringLiteral("sandbox"), QStringLiteral("the users tables are not ready"));
}

// The match is exact and case-sensitive: "phone" gives none.
std::optional<UserStore::Kind> UserStore::kindOf(const QString& type) {
    if (type == QLatin1String("PHONE"))
        return Kind::Phone;
    if (type == QLatin1String("EMAIL"))
        return Kind::Email;
    return std::nullopt;
}

std::optional<QString> UserStore::normalised(Kind kind, const QString& dest) {
    static const QRegularExpression phone(QStringLiteral("^\\+?([0-9]{1,4})-([0-9]{3,15})$"));
    static const QRegularExpression email(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s.]+$"));
    const QString text = dest.trimmed();
    if (kind == Kind::Phone) {
        // Inner spaces are dropped but the hyphen is required, because it alone tells where the
        // calling code ends. "+44-7700 900123" becomes "44-7700900123", while "+447700900123" is
        // refused here; phoneCodeDestinations() handles that form.
        const auto match = phone.match(QString(text).remove(QLatin1Char(' ')));
        if (!match.hasMatch())
            return std::nullopt;
        return match.captured(1) + QLatin1Char('-') + match.captured(2);
    }
    if (text.size() > 254 || !email.match(text).hasMatch())
        return std::nullopt;
    return text.toLower();
}

bool UserStore::isValidPassword(const QString& password) {
    // A closed list of characters: a space or a letter outside A-Z and a-z fails the whole
    // password. Only the alphabet and the length count, no mix of kinds is asked for.
    static const QRegularExpression rule(QStringLiteral("^[\\dA-Za-z~!/@#$%^&*()\\-_=+|\\[{}\\];:'\",<.>?]{8,24}$"));
    return rule.match(password).hasMatch();
}

// The checks run from the destination's interval to the device limit to the address limit, and the
// first that refuses decides both the result and the wait. A refusal writes nothing, so asking
// again too early does not lengthen the wait. *waitSeconds is set only on a refusal, and *code
// only when the result is Sent.
UserStore::SendResult UserStore::issueCode(const QString& dest, QString* code, int* waitSeconds, const CodeSource& source,
                                          const QString& ownerId) {
    const qint64 now = userStoreNowMs();
    // Rounds up to whole seconds, so a caller that waits as told is not refused again for a
    // fraction: 1 ms left gives 1, and 59001 ms gives 60.
    const auto waitUntil = [&](qint64 untilMs) {
        if (waitSeconds)
            *waitSeconds = int((untilMs - now + 999) / 1000);
    };
    SqlStatement last = m_db.query(QStringLiteral("SELECT sent_ms FROM verification_codes WHERE dest = ?"), dest);
    // Used codes count here too, as consumeCode() leaves sent_ms alone. After exactly 60000 ms a
    // new code is allowed.
    if (last.next() && now - last.integer(0) < kCodeIntervalMs) {
        waitUntil(last.integer(0) + kCodeIntervalMs);
        return SendResult::TooSoon;
    }
    // The codes of the last hour that the source asked for and nobody used (a code sent to
    // the same destination again counts once); the oldest of them frees the next place.
    // A source without a device (or an address) is counted as the one with an empty name.
    const QString device = source.device.isNull() ? QStringLiteral("") : source.device;
    // A null QString is bound as SQL NULL, which equals nothing in the counting query and would be
    // refused by the NOT NULL column on insert.
    const QString address = source.address.isNull() ? QStringLiteral("") : source.address;
    // Expired codes still count as long as nobody used them, since only a spent code has
    // expires_ms = 0. The destination itself is left out because its row would be overwritten, not
    // added. With no matching row the count is 0 and MIN is NULL, but the oldest time is read only
    // once a limit is reached.
    const auto unused = [&](const char* column, const QString& value) {
        SqlStatement counted = m_db.query(QStringLiteral("SELECT COUNT(*), MIN(sent_ms) FROM verification_codes"
                                                         " WHERE %1 = ? AND sent_ms > ? AND expires_ms != 0 AND dest != ?")
                                              .arg(QLatin1String(column)),
                                          value, now - kCodeWindowMs, dest);
        return counted.next() ? std::pair<qint64, qint64>{counted.integer(0), counted.integer(1)} : std::pair<qint64, qint64>{};
    };
    // With five unused codes from one device, the oldest sent 20 minutes ago, the sixth
    // destination is refused and the wait is 40 minutes, or 2400 seconds.
    if (const auto [count, oldest] = unused("source_device", device); count >= kDeviceCodes) {
        waitUntil(oldest + kCodeWindowMs);
        return SendResult::DeviceLimit;
    }
    // The address limit is the wider one because several devices can share an address; it applies
    // even when each device is under its own limit.
    if (const auto [count, oldest] = unused("source_address", address); count >= kAddressCodes) {
        waitUntil(oldest + kCodeWindowMs);
        return SendResult::AddressLimit;
    }
    // Built as text, digit by digit, so that leading zeros survive: "0042" is a possible code and
    // stays four characters long.
    QString digits;
    for (int i = 0; i < kCodeLength; ++i)
        digits += QChar(u'0' + QRandomGenerator::system()->bounded(10));
    // One row per destination: a new code overwrites the earlier one, which stops working at once,
    // and takes over the owner and source of the new request. An owner left over from the earlier
    // request would make codeOwner() answer for the wrong user.
    const bool stored = m_db.query(QStringLiteral("INSERT INTO verification_codes (dest, code, sent_ms, expires_ms, tries,"
                                                  " owner_id, source_address, source_device) VALUES (?, ?, ?, ?, 0, ?, ?, ?)"
                                                  " ON CONFLICT(dest) DO UPDATE SET"
                                                  " code = excluded.code, sent_ms = excluded.sent_ms,"
                                                  " expires_ms = excluded.expires_ms, tries = 0,"
                                                  " owner_id = excluded.owner_id, source_address = excluded.source_address,"
                                                  " source_device = excluded.source_device"),
                                   dest, digits, now, now + kCodeLifetimeMs,
                                   ownerId.isEmpty() ? QStringLiteral("") : ownerId, address, device)
                            .run();
    // A failed write still returns Sent; the empty *code is what tells the caller that no code was
    // stored.
    if (code)
        *code = stored ? digits : QString();
    return SendResult::Sent;
}

UserStore::CodeResult UserStore::checkCode(const QString& dest, const QString& code, SignInThrottle& throttle,
                                           const CodeSource& source, qint64* waitMs) {
    // Asked before the database is read, so while a source waits even the right code gets Slowed,
    // and the answer reveals nothing about the code.
    if (const qint64 wait = throttle.waitMs(source.address, source.device); wait > 0) {
        if (waitMs)
            *waitMs = wait;
        return CodeResult::Slowed;
    }
    const std::optional<VerificationCode> stored = storedCode(m_db, dest);
    if (!stored)
        return CodeResult::Missing;
    // A spent code also ends here, since its expiry is 0: it reports Expired, not Missing. Neither
    // of these two results is counted as a failure by the throttle.
    if (stored->expiresMs <= userStoreNowMs())
        return CodeResult::Expired;
    // Compared as text, so "42" does not match "0042"; only blanks around the typed code are
    // forgiven.
    if (stored->code != code.trimmed()) {
        throttle.failed(source.address, source.device);
        return CodeResult::Wrong;
    }
    // The throttle hears of the success here, whether or not the caller goes on to consume the
    // code. The row is unchanged, so the code stays valid until consumeCode() runs.
    throttle.succeeded(source.address, source.device);
    return CodeResult::Valid;
}

// Looks at neither expiry nor use, so the owner can still be read after the code was consumed.
QString UserStore::codeOwner(const QString& dest) {
    SqlStatement row = m_db.query(QStringLiteral("SELECT owner_id FROM verification_codes WHERE dest = ?"), dest);
    return row.next() ? row.text(0) : QString();
}

bool UserStore::consumeCode(const QString& dest) {
    // The send time stays, so the minute between two codes still counts.
    return m_db.query(QStringLiteral("UPDATE verification_codes SET expires_ms = 0 WHERE dest = ?"), dest).run();
}

// The text of a code survives its use and expiry, so this also returns codes that checkCode()
// would no longer accept.
std::optional<QString> UserStore::lastCode(const QString& dest) {
    SqlStatement row = m_db.query(QStringLiteral("SELECT code FROM verification_codes WHERE dest = ?"), dest);
    if (!row.next())
        return std::nullopt;
    return row.text(0);
}

// Returns candidates, not confirmed destinations: the splits made from the typed digits may have
// no code stored, and newestCode() skips those.
QStringList UserStore::phoneCodeDestinations(const QString& typed) {
    QString text = typed.trimmed();
    for (const QChar c : {QChar(u' '), QChar(u'-'), QChar(u'('), QChar(u')'), QChar(u'.')})
        text.remove(c);
    bool international = false;
    if (text.startsWith(u'+')) {
        international = true;
        text.remove(0, 1);
    } else if (text.startsWith(QLatin1String("00"))) {
        international = true;
        text.remove(0, 2);
    }
    // The bounds follow from the stored form: 1 to 4 digits of calling code plus 3 to 15 of number
    // make 4 to 19.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{4,19}$"));
    if (!digits.match(text).hasMatch())
        return {};
    // "447700900123" gives "4-47700900123", "44-7700900123", "447-700900123" and "4477-00900123".
    // For long input normalised() drops the splits that leave more than 15 digits, so 19 digits
    // allow only the four-digit calling code.
    QStringList dests;
    // With the calling code in front: each of its possible lengths.
    for (int length = 1; length <= 4 && text.size() - length >= 3; ++length)
        if (const auto dest = normalised(Kind::Phone, text.left(length) + u'-' + text.mid(length)))
            dests.append(*dest);
    if (international)
        return dests;
    // A national number, with or without the trunk "0": under any calling code.
    QStringList nationals{text};
    // "07700900123" is looked up both as typed and as "7700900123", since the zero may belong to
    // the number or be only the national prefix.
    if (text.startsWith(u'0'))
        nationals.append(text.mid(1));
    for (const QString& national : std::as_const(nationals)) {
        // Compares what follows the first hyphen. An e-mail address never matches: without a
        // hyphen instr() is 0 and the whole address is compared, and with one the rest either way
        // is not purely digits.
        SqlStatement rows = m_db.query(QStringLiteral("SELECT dest FROM verification_codes WHERE substr(dest, instr(dest, '-') + 1) = ?"),
                                       national);
        // A stored "0-7700900123" would turn up twice for "07700900123", once as a split and once
        // here, hence the check for duplicates.
        while (rows.next())
            if (!dests.contains(rows.text(0)))
                dests.append(rows.text(0));
    }
    return dests;
}

std::optional<std::pair<QString, QString>> UserStore::newestCode(const QStringList& dests) {
    std::optional<std::pair<QString, QString>> newest;
    // Starts below any real send time, so the first stored code is always taken. On equal times
    // the destination earlier in the list wins.
    qint64 newestSent = -1;
    for (const QString& dest : dests) {
        const std::optional<VerificationCode> stored = storedCode(m_db, dest);
        if (stored && stored->sentMs > newestSent) {
            newestSent = stored->sentMs;
            newest = std::pair{dest, stored->code};
        }
    }
    return newest;
}

// Deleting the row also removes its send time and its place in the source limits, so a new code
// can be sent at once, unlike after consumeCode().
void UserStore::forgetCode(const QString& dest) {
    (void)m_db.query(QStringLiteral("DELETE FROM verification_codes WHERE dest = ?"), dest).run();
}

void UserStore::forgetCodes() { (void)m_db.execute(QStringLiteral("DELETE FROM verification_codes")); }

// `where` is pasted into the SQL as a column name, which cannot be bound as a parameter, so it
// must be a constant from the code and never input; `value` is bound.
std::optional<UserStore::User> UserStore::findOne(const QString& where, const QString& value) {
    SqlStatement row = m_db.query(QStringLiteral("SELECT %1 FROM users WHERE %2 = ?").arg(kUserStoreColumns.names(), where), value);
    if (!row.next())
        return std::nullopt;
    return kUserStoreColumns.read(row);
}

std::optional<UserStore::User> UserStore::findById(const QString& id) {
    bool ok = false;
    // An id that is not a number is an unknown user and is answered without a query.
    const qint64 number = id.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    SqlStatement row = m_db.query(QStringLiteral("SELECT %1 FROM users WHERE id = ?").arg(kUserStoreColumns.names()), number);
    if (!row.next())
        return std::nullopt;
    return kUserStoreColumns.read(row);
}

std::optional<UserStore::User> UserStore::findByAccount(Kind kind, const QString& dest) {
    return findOne(kind == Kind::Phone ? QStringLiteral("mobile") : QStringLiteral("email"), dest);
}

// Resolves the link to a user id first and then loads the user by it; the primary key on platform
// and subject allows one user at most per outside account.
std::optional<UserStore::User> UserStore::findBySocial(const QString& platform, const QString& subject) {
    SqlStatement row = m_db.query(QStringLiteral("SELECT user_id FROM social_accounts WHERE platform = ? AND subject = ?"),
                                  platform, subject);
    if (!row.next())
        return std::nullopt;
    return findById(QString::number(row.integer(0)));
}

// Stores only the contact fields, password hash, nickname, region and locale; anything else set in
// `fields`, such as vip or createdMs, is ignored in favour of the column defaults and the current
// time. A taken phone or address breaks a UNIQUE constraint, and the insert fails. COALESCE is
// there because a null QString would violate NOT NULL.
std::optional<UserStore::User> UserStore::create(const User& fields) {
    const bool inserted =
        m_db.query(QStringLiteral("INSERT INTO users (mobile, email, password_hash, nickname, region_code, locale,"
                                  " created_ms) VALUES (?, ?, ?, COALESCE(?, ''), COALESCE(?, ''), COALESCE(?, ''), ?)"),
                   userStoreNullIfEmpty(fields.mobile), userStoreNullIfEmpty(fields.email), userStoreNullIfEmpty(fields.passwordHash), fields.nickname,
                   fields.regionCode, fields.locale, userStoreNowMs())
            .run();
    if (!inserted)
        return std::nullopt;
    // Has to be read before any other insert on this connection, which would replace it.
    const QString id = QString::number(m_db.lastInsertId());
    // The default name needs the id, so it can only be set after the insert: user 10000001 becomes
    // "Trader0001".
    if (fields.nickname.isEmpty())
        (void)m_db.query(QStringLiteral("UPDATE users SET nickname = ? WHERE id = ?"),
                         QStringLiteral("Trader%1").arg(id.right(4)), id.toLongLong())
            .run();
    // Read back so that the caller gets the defaults, the generated name and the stored creation
    // time.
    return findById(id);
}

// Linking an outside account that is already linked fails on the primary key, even for the same
// user. One user may hold several links.
bool UserStore::linkSocial(const QString& platform, const QString& subject, const QString& userId) {
    return m_db.query(QStringLiteral("INSERT INTO social_accounts (platform, subject, user_id) VALUES (?, ?, ?)"),
                      platform, subject, userId.toLongLong())
        .run();
}

// An empty `dest` clears the phone or address. One that belongs to another user breaks the UNIQUE
// constraint and gives false.
bool UserStore::setAccount(const QString& userId, Kind kind, const QString& dest) {
    const QString column = kind == Kind::Phone ? QStringLiteral("mobile") : QStringLiteral("email");
    return m_db.query(QStringLiteral("UPDATE users SET %1 = ? WHERE id = ?").arg(column), userStoreNullIfEmpty(dest),
                      userId.toLongLong())
        .run();
}

// The failure count and the lock are cleared in the same statement, so they cannot outlast the
// password they were counted against.
bool UserStore::setPasswordHash(const QString& userId, const QString& hash) {
    return m_db.query(QStringLiteral("UPDATE users SET password_hash = ?, failed_sign_ins = 0, locked_until_ms = 0"
                                     " WHERE id = ?"),
                      hash, userId.toLongLong())
        .run();
}

bool UserStore::setProfile(const QString& userId, const QJsonObject& changes) {
    // The list is also the filter: keys outside it are ignored, and column names reach the SQL
    // only from here. "profilePhoto" is the one whose column is spelled differently.
    static const QList<QPair<QString, QString>> columns{{QStringLiteral("nickname"), QStringLiteral("nickname")},
                                                        {QStringLiteral("profilePhoto"), QStringLiteral("profile_photo")},
                                                        {QStringLiteral("locale"), QStringLiteral("locale")}};
    return m_db.transaction([&] {
        for (const auto& [key, column] : columns) {
            if (!changes.contains(key))
                continue;
            // A value that is not a string reads as a null QString, which the NOT NULL column
            // refuses, so a numeric nickname makes the whole call fail.
            if (!m_db.query(QStringLiteral("UPDATE users SET %1 = ? WHERE id = ?").arg(column),
                            changes.value(key).toString(), userId.toLongLong())
                     .run())
                return false;
        }
        return true;
    });
}

// An UPDATE that matches no row is no error in SQL, so the changed-row count is what exposes an
// unknown user. SQLite counts matched rows, so setting the same region again still returns true.
bool UserStore::setRegion(const QString& userId, const QString& regionCode) {
    return m_db.query(QStringLiteral("UPDATE users SET region_code = ? WHERE id = ?"), regionCode, userId.toLongLong())
               .run()
           && m_db.changes() == 1;
}

bool UserStore::setVip(const QString& userId, bool vip, bool trial, qint64 trialEndMs) {
    return m_db.query(QStringLiteral("UPDATE users SET vip = ?, trial = ?, trial_end_ms = ? WHERE id = ?"), vip, trial,
                      trialEndMs, userId.toLongLong())
        .run();
}

// Replaces the time that create() stamped; false when there is no such user.
bool UserStore::setCreated(const QString& userId, qint64 createdMs) {
    return m_db.query(QStringLiteral("UPDATE users SET created_ms = ? WHERE id = ?"), createdMs, userId.toLongLong()).run()
           && m_db.changes() > 0;
}

// The users row stays, with its id, nickname and region, so the cascading delete never fires and
// the links have to be removed explicitly. NULL in the UNIQUE columns frees the phone and address
// for a new registration. One transaction keeps the two steps together.
bool UserStore::close(const QString& userId) {
    const qint64 id = userId.toLongLong();
    return m_db.transaction([&] {
        return m_db.query(QStringLiteral("UPDATE users SET mobile = NULL, email = NULL, password_hash = NULL WHERE id = ?"), id)
                   .run()
               && m_db.query(QStringLiteral("DELETE FROM social_accounts WHERE user_id = ?"), id).run();
    });
}

const StatusTexts<DeletionReviewStatus>& deletionReviewStatuses() {
    // Built on the first call, so it does not depend on the initialisation order of other static
    // objects. Writing, reading and filtering of statuses share this one table.
    static const StatusTexts<DeletionReviewStatus> table{{DeletionReviewStatus::Submit, "SUBMIT"},
                                                         {DeletionReviewStatus::Approved, "APPROVED"},
                                                         {DeletionReviewStatus::Rejected, "REJECTED"}};
    return table;
}

namespace {

// A row of a status the table does not know is not read: the user stands as having filed
// no request, never as under review or approved.
const RecordColumns<UserStore::DeletionReview> kDeletionReviewColumns{
    {"name", &UserStore::DeletionReview::name},
    {"document_type", &UserStore::DeletionReview::documentType},
    {"id_no", &UserStore::DeletionReview::idNo},
    {"img", &UserStore::DeletionReview::img},
    {"status", &UserStore::DeletionReview::status,
     [](const QString& text) { return deletionReviewStatuses().of(text).value_or(DeletionReviewStatus::Rejected); }},
    {"reject_reason", &UserStore::DeletionReview::rejectReason},
    {"create_ms", &UserStore::DeletionReview::createMs},
    {"decide_ms", &UserStore::DeletionReview::decideMs},
};

} // namespace

bool UserStore::fileDeletionReview(const QString& userId, const DeletionReview& review) {
    // A rejected request may be filed again; one under review or approved stays as it is.
    const StatusTexts<DeletionReviewStatus>& statuses = deletionReviewStatuses();
    // Without a row the request is inserted, and a rejected one is overwritten with its reason and
    // decision time cleared; both change one row. For a submitted or approved one the WHERE of the
    // upsert fails, nothing changes and the result is false. The status and times in `review` are
    // ignored.
    return m_db.query(QStringLiteral("INSERT INTO deletion_reviews (user_id, name, document_type, id_no, img, status,"
                                     " create_ms) VALUES (?, ?, ?, ?, ?, ?, ?)"
                                     " ON CONFLICT (user_id) DO UPDATE SET name = excluded.name,"
                                     " document_type = excluded.document_type, id_no = excluded.id_no, img = excluded.img,"
                                     " status = excluded.status, reject_reason = '', create_ms = excluded.create_ms,"
                                     " decide_ms = 0 WHERE deletion_reviews.status = ?"),
                      userId.toLongLong(), review.name, review.documentType, review.idNo, review.img,
                      statuses.text(DeletionReviewStatus::Submit), userStoreNowMs(),
                      statuses.text(DeletionReviewStatus::Rejected))
               .run()
           && m_db.changes() == 1;
}

std::optional<UserStore::DeletionReview> UserStore::deletionReview(const QString& userId) {
    // The status filter does the skipping of unknown statuses, so the fallback to Rejected in the
    // column reader is not what a caller sees for them.
    return sqlFirstRow(m_db.query(QStringLiteral("SELECT %1 FROM deletion_reviews WHERE user_id = ? AND status IN (%2)")
                                      .arg(kDeletionReviewColumns.names(), deletionReviewStatuses().sqlList()),
                                  userId.toLongLong()),
                       kDeletionReviewColumns.reader());
}

bool UserStore::decideDeletionReview(const QString& userId, bool approved, const QString& rejectReason) {
    const StatusTexts<DeletionReviewStatus>& statuses = deletionReviewStatuses();
    // The status condition lets a request be decided once: a second decision changes no row,
    // returns false and leaves the first in place. A reason passed along with an approval is
    // dropped. Approval only records the decision; close() is a separate call.
    return m_db.query(QStringLiteral("UPDATE deletion_reviews SET status = ?, reject_reason = COALESCE(?, ''), decide_ms = ?"
                                     " WHERE user_id = ? AND status = ?"),
                      statuses.text(approved ? DeletionReviewStatus::Approved : DeletionReviewStatus::Rejected),
                      approved ? QString() : rejectReason, userStoreNowMs(), userId.toLongLong(),
                      statuses.text(DeletionReviewStatus::Submit))
               .run()
           && m_db.changes() == 1;
}

QJsonObject UserStore::toJson(const User& user) {
    // The region's description is looked up from the code on each call and is not stored with the
    // user. The password hash, lock state, trial fields and locale are left out of the result, so
    // a new User field reaches the app only when it is added here.
    const ConfigCatalog::Country country = ConfigCatalog::country(user.regionCode);
    return QJsonObject{{QStringLiteral("id"), user.id},
                       {QStringLiteral("nickname"), user.nickname},
                       {QStringLiteral("mobile"), user.mobile},
                       {QStringLiteral("email"), user.email},
                       {QStringLiteral("profilePhoto"), user.profilePhoto},
                       {QStringLiteral("regionCode"), user.regionCode},
                       {QStringLiteral("regionDesc"), country.desc}};
}

} // namespace sandbox
