/*
 * Registers the user endpoints for codes, registration, sign-in, passwords, profile, bound
 * accounts and deletion, plus control endpoints that inspect and change the same users. The
 * handlers share one UserApiState through a shared pointer, and with it the user store, the
 * sessions and the wrong-password counts. A typical write normalises the account, proves its code,
 * looks the user up, and then writes in one transaction that also spends the code. Where such a
 * write ends sessions, they end after it has succeeded, so a failed write signs nobody out.
 */
#include "sandbox/endpoints/api/UserApi.h"

#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/ApiEnvelope.h"
#include "sandbox/transport/http/ControlArgs.h"
#include "sandbox/desks/user/ApiSessions.h"
#include "sandbox/desks/user/ConfigCatalog.h"
#include "sandbox/storage/SandboxDatabase.h"
#include "sandbox/desks/bonus/BonusDesk.h"
#include "sandbox/desks/invite/InviteDesk.h"
#include "sandbox/desks/user/PasswordHash.h"
#include "sandbox/desks/user/SocialProvider.h"
#include "sandbox/desks/user/SignInThrottle.h"
#include "sandbox/desks/user/UserStore.h"
#include "sandbox/desks/trade/TradeStore.h"
#include "sandbox/desks/trade/TradingAccounts.h"
#include "sandbox/desks/trade/TradingEngine.h"
#include "sandbox/desks/market/MarketSimulator.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <memory>

namespace sandbox {

// Who a request comes from, for counting codes and failed sign-ins: the peer's address and the
// device's own id. The id is text the client sends, so it is cut to 128 characters before it
// serves as a key; a request without one gets an empty id.
UserStore::CodeSource requestSource(const HttpRequest& request) {
    return {request.peer.toString(), ApiEnvelope::device(request).value(QStringLiteral("deviceId")).toString().left(128)};
}

namespace {

// The answers the app reads besides 200.
constexpr int kUserBadRequest = 400;
// The longest profile texts taken: a nickname as the app shows it, a language tag, a
// picture's address.
constexpr std::pair<const char*, qsizetype> kUserProfileLengths[] = {{"nickname", 32}, {"locale", 35}, {"profilePhoto", 2048}};
constexpr int kUserNotRegistered = 601;
constexpr int kUserAlreadyRegistered = 602;
// Shared by an unknown account, a wrong password and a malformed phone or address at the password
// sign-in, so the code does not tell the three apart.
constexpr int kUserWrongCredentials = 603;
constexpr int kUserWrongCode = 604;
constexpr int kUserCodeExpired = 605;
constexpr int kUserSlowed = 606;
constexpr int kUserBadPassword = 607;
constexpr int kUserAccountTaken = 608;
constexpr int kUserDeletionUnderReview = 551;
constexpr int kUserNoDeletionRequest = 552;   // the app goes on with its own checks
constexpr int kUserDeletionRefused = 612;
constexpr int kUserBadIdentity = 609;
constexpr int kUserBindState = 610;
constexpr int kUserCodeRefused = 632;

using Kind = UserStore::Kind;

// What the user handlers share. It is made once and lives as long as a handler holds it, but it
// keeps references into the server, which must outlive it. The initialisers read the constructor's
// parameter and not the member of the same name, so the server member may be declared after
// members built from it.
struct UserApiState {
    explicit UserApiState(SandboxServer& server)
        : store(server.database()), sessions(server.sessions()), server(server),
          invites(server.database(), server.tradingAccounts()), bonus(server.database(), server.tradingAccounts()) {}
    UserStore store;
    ApiSessions& sessions;
    SocialProvider provider;
    SandboxServer& server;
    InviteDesk invites;                   // binds a new user to the owner of the invite code given
    BonusDesk bonus;                      // pays the reward of the first bind of a phone or address
    SignInThrottle throttle;              // wrong passwords slow down their source
};

// A parameter left out reads as an empty string, the same as one sent empty; where the difference
// matters, as in /user/info/update, the handler asks params.contains first.
QString userParam(const HttpRequest& request, const char* name) {
    return request.params.value(QLatin1String(name)).toString();
}

QString userAccountWord(Kind kind) { return kind == Kind::Phone ? QStringLiteral("phone number") : QStringLiteral("e-mail address"); }

// The account named by "type" and "dest" (or the given field), normalised; an answer to
// send back instead when they are missing or malformed.
struct UserAccount {
    Kind kind = Kind::Phone;
    QString dest;
};
// Fills refusal exactly when it returns none, so a caller may dereference it without a further
// test. invalidCode replaces 400 for a malformed dest and leaves a bad type at 400: the password
// sign-in passes 603, sending a code passes 632.
std::optional<UserAccount> userAccountOf(const HttpRequest& request, std::optional<HttpResponse>* refusal,
                                 int invalidCode = kUserBadRequest) {
    const std::optional<Kind> kind = UserStore::kindOf(userParam(request, "type"));
    if (!kind) {
        *refusal = HttpResponse::failure(kUserBadRequest, QStringLiteral("type must be PHONE or EMAIL"));
        return std::nullopt;
    }
    const std::optional<QString> dest = UserStore::normalised(*kind, userParam(request, "dest"));
    if (!dest) {
        *refusal = HttpResponse::failure(invalidCode, QStringLiteral("Please enter a valid %1").arg(userAccountWord(*kind)));
        return std::nullopt;
    }
    return UserAccount{*kind, *dest};
}

HttpResponse userPasswordRefusal() {
    return HttpResponse::failure(kUserBadPassword,
                                 QStringLiteral("The password must be 8 to 24 letters, digits or symbols"));
}

// The account and a new password that follows the rules, or the answer to send back.
struct UserNewPassword {
    UserAccount account;
    QString password;
};
std::optional<UserNewPassword> userAccountWithNewPassword(const HttpRequest& request, std::optional<HttpResponse>* refusal) {
    const std::optional<UserAccount> account = userAccountOf(request, refusal);
    if (!account)
        return std::nullopt;
    const QString password = userParam(request, "password");
    if (!UserStore::isValidPassword(password)) {
        *refusal = userPasswordRefusal();
        return std::nullopt;
    }
    return UserNewPassword{*account, password};
}

// How long is left to wait, as a person reads it.
QString userWaitText(qint64 leftMs) {
    // Rounded up, so that whoever waits as long as told is not sent away again for a fraction: 1
    // ms reads 1 seconds, 59001 ms reads 60 seconds, 60001 ms reads 2 minutes.
    return leftMs < 60000 ? QStringLiteral("%1 seconds").arg((leftMs + 999) / 1000)
                          : QStringLiteral("%1 minutes").arg((leftMs + 59999) / 60000);
}

// The refusal for a code that is not valid, as the request's source sent it; none for a
// valid one.
std::optional<HttpResponse> userCodeRefusal(UserApiState& state, const HttpRequest& request, const QString& dest,
                                            const QString& code) {
    qint64 waitMs = 0;
    // Checking is separate from spending: callers run consumeCode themselves later, and where they
    // also write, in the same transaction as the change the code proves. A write that fails then
    // leaves the code good for another try.
    switch (state.store.checkCode(dest, code, state.server.codeChecks(), requestSource(request), &waitMs)) {
    case UserStore::CodeResult::Valid:
        return std::nullopt;
    case UserStore::CodeResult::Wrong:
        return HttpResponse::failure(kUserWrongCode, QStringLiteral("The verification code is wrong"));
    case UserStore::CodeResult::Missing:
        return HttpResponse::failure(kUserWrongCode, QStringLiteral("Please get a verification code first"));
    case UserStore::CodeResult::Expired:
        return HttpResponse::failure(kUserCodeExpired,
                                     QStringLiteral("The verification code has expired, please get a new one"));
    case UserStore::CodeResult::Slowed:
        return HttpResponse::failure(kUserSlowed, QStringLiteral("Too many wrong codes. Please try again in %1")
                                                      .arg(userWaitText(waitMs)));
    }
    // Reached only if checkCode returns a value outside the cases above. It is treated as a wrong
    // code, so a result added to the enum later does not let anyone in by default.
    return HttpResponse::failure(kUserWrongCode, QStringLiteral("The verification code is wrong"));
}

// Refused while the source of the request has to wait after wrong passwords (for the
// account it names: one signed in from its address before waits only on its own count).
std::optional<HttpResponse> userSlowedRefusal(SignInThrottle& throttle, const HttpRequest& request, const QString& account) {
    const UserStore::CodeSource source = requestSource(request);
    const qint64 left = throttle.waitMs(source.address, source.device, account);
    if (left <= 0)
        return std::nullopt;
    return HttpResponse::failure(kUserSlowed,
                                 QStringLiteral("Too many failed attempts. Please try again in %1, or sign in with a code")
                                     .arg(userWaitText(left)));
}

// The answer that hands a session's token over: stored by nobody on the way, nor kept for a
// repeated request (RepeatedRequests).
HttpResponse userTokenAnswer(const QString& token) {
    HttpResponse answer = HttpResponse::envelope(token);
    answer.headers.append({QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("no-store")});
    return answer;
}

// Issues a session and answers with its token. An empty token means no session was made and
// becomes a 500, since a 200 with an empty token would look like a sign-in.
HttpResponse userSessionAnswer(UserApiState& state, const UserStore::User& user) {
    const QString token = state.sessions.issue(user.id);
    if (token.isEmpty())
        return HttpResponse::failure(500, QStringLiteral("Please try again later"));
    return userTokenAnswer(token);
}

HttpResponse userFailedWrite() { return HttpResponse::failure(500, QStringLiteral("Please try again later")); }

// Picks a new user's region. A phone decides by its calling code; an e-mail, or a calling code the
// catalogue does not list, falls back to the device's sysRegion, and a region the catalogue does
// not know falls back to the default.
QString userRegionFor(const HttpRequest& request, const UserAccount& account) {
    if (account.kind == Kind::Phone) {
        // "44-7700900123" gives "44". Where countries share a calling code, the first of them in
        // the catalogue wins.
        const QString callingCode = account.dest.section(QLatin1Char('-'), 0, 0);
        for (const ConfigCatalog::Country& country : ConfigCatalog::countries())
            if (country.phoneCode == callingCode)
                return country.code;
    }
    const QString device = ApiEnvelope::device(request).value(QStringLiteral("sysRegion")).toString();
    return ConfigCatalog::country(device).code.isEmpty() ? ConfigCatalog::defaultRegionCode() : device;
}

QString userLocaleOf(const HttpRequest& request) {
    return ApiEnvelope::device(request).value(QStringLiteral("locale")).toString();
}

// The routes that open a session, and those that end or renew one. The routes that take a phone or
// address can be called without a session, so they tell whether it is registered only to one who
// proves its code or password.
void registerUserSessionEndpoints(HttpRouter& api, const std::shared_ptr<UserApiState>& state) {
    api.post(QStringLiteral("/user/vcode/send"), [state](HttpRequest& request) {
        std::optional<HttpResponse> refusal;
        const std::optional<UserAccount> account = userAccountOf(request, &refusal, kUserCodeRefused);
        if (!account)
            return *refusal;
        // Whether the phone or address is registered is not told here, signed in or not: a
        // code goes to it as to any other, and whoever proves the code learns it.
        int wait = 0;
        const UserStore::SendResult sent =
            state->store.issueCode(account->dest, nullptr, &wait, requestSource(request), ApiEnvelope::userId(request));
        if (sent == UserStore::SendResult::Sent)
            return HttpResponse::envelope(QJsonValue::Null);
        if (sent == UserStore::SendResult::TooSoon)
            return HttpResponse::failure(kUserCodeRefused,
                                         QStringLiteral("Please wait %1 s before asking for another code").arg(wait));
        // The limit of the device or of the address, told with the wait.
        const bool byDevice = sent == UserStore::SendResult::DeviceLimit;
        // wait is in seconds, unlike the milliseconds of the other waits here. It is widened to
        // qint64 before the product, which therefore cannot overflow an int: 1800 s gives 1800000
        // ms and reads 30 minutes. The number quoted is the constant of the limit that was hit.
        return HttpResponse::failure(
            kUserCodeRefused,
            QStringLiteral("At most %1 unused codes an hour per %2: try again in %3")
                .arg(byDevice ? UserStore::kDeviceCodes : UserStore::kAddressCodes)
                .arg(byDevice ? QStringLiteral("device") : QStringLiteral("address"), userWaitText(qint64(wait) * 1000)));
    });

    // Registers and signs in at once. The order matters: the form is checked first, then the code,
    // then whether the account is taken, and the user is written last.
    api.post(QStringLiteral("/user/register"), [state](HttpRequest& request) {
        std::optional<HttpResponse> refusal;
        const std::optional<UserNewPassword> given = userAccountWithNewPassword(request, &refusal);
        if (!given)
            return *refusal;
        const UserAccount* account = &given->account;
        const QString& password = given->password;
        // A registered phone or address is told only to one who proves its code.
        if (auto refused = userCodeRefusal(*state, request, account->dest, userParam(request, "code")))
            return *refused;
        if (state->store.findByAccount(account->kind, account->dest))
            return HttpResponse::failure(kUserAlreadyRegistered,
                                         QStringLiteral("This %1 is already registered").arg(userAccountWord(account->kind)));
        UserStore::User fields;
        (account->kind == Kind::Phone ? fields.mobile : fields.email) = account->dest;
        // Hashed before the transaction, so that no hashing runs while it is open; an empty hash
        // means failure and stops the write below.
        fields.passwordHash = PasswordHash::make(password);
        fields.regionCode = userRegionFor(request, *account);
        fields.locale = userLocaleOf(request);
        std::optional<UserStore::User> user;
        // An invite code, when one is given, binds the new user to its owner with the
        // registration or not at all.
        const QString inviteCode = userParam(request, "inviteCode");
        // The transaction reports just success or failure; this carries the invite desk's own code
        // and message out of it.
        std::optional<InviteDesk::Outcome> inviteRefusal;
        // Creating the user, spending the code and binding the invite stand or fall together. A
        // false from the lambda gives up all three, so after a refused invite code the same
        // account and verification code can be used again. The invite comes last because it needs
        // the new user's id.
        const bool ok = !fields.passwordHash.isEmpty() && state->store.database().transaction([&] {
            user = state->store.create(fields);
            if (!user || !state->store.consumeCode(account->dest))
                return false;
            if (inviteCode.isEmpty())
                return true;
            const InviteDesk::Outcome bound = state->invites.bind(user->id, inviteCode);
            if (bound.code != 200)
                inviteRefusal = bound;
            return bound.code == 200;
        });
        // Asked before ok, which is false in this case too: the other way round, a refused invite
        // code would be told as a 500.
        if (inviteRefusal)
            return HttpResponse::failure(inviteRefusal->code, inviteRefusal->message);
        if (!ok || !user)
            return userFailedWrite();
        return userSessionAnswer(*state, *user);
    });

    // The wait is checked before the password, so even the right password is refused while the
    // source has to wait.
    api.post(QStringLiteral("/user/login/password"), [state](HttpRequest& request) {
        std::optional<HttpResponse> refusal;
        const std::optional<UserAccount> account = userAccountOf(request, &refusal, kUserWrongCredentials);
        if (!account)
            return *refusal;
        // Wrong passwords slow down where they come from, never the account: its owner
        // signs in from another device or with a code all the same, and from an address
        // shared with the guesser once signed in from it before.
        if (auto slowed = userSlowedRefusal(state->throttle, request, account->dest))
            return *slowed;
        const UserStore::CodeSource source = requestSource(request);
        // One answer for an unknown account and a wrong password. Both are also counted as
        // failures below, so trying many names is counted just as trying many passwords is.
        const HttpResponse wrong = HttpResponse::failure(kUserWrongCredentials, QStringLiteral("Wrong account or password"));
        const std::optional<UserStore::User> user = state->store.findByAccount(account->kind, account->dest);
        if (!user || !PasswordHash::verify(userParam(request, "password"), user->passwordHash)) {
            state->throttle.failed(source.address, source.device, account->dest);
            return wrong;
        }
        state->throttle.succeeded(source.address, source.device, account->dest);
        return userSessionAnswer(*state, *user);
    });

    api.post(QStringLiteral("/user/login/code"), [state](HttpRequest& request) {
        std::optional<HttpResponse> refusal;
        const std::optional<UserAccount> account = userAccountOf(request, &refusal);
        if (!account)
            return *refusal;
        // Looked up before the code is checked, but a missing user is reported only after it, so
        // without a valid code the answer is the same for registered and unregistered accounts.
        const std::optional<UserStore::User> user = state->store.findByAccount(account->kind, account->dest);
        if (auto refused = userCodeRefusal(*state, request, account->dest, userParam(request, "code")))
            return *refused;
        // The code is not spent on this answer, so the app can go on to /user/register with the
        // same one while it is valid.
        if (!user)
            return HttpResponse::failure(kUserNotRegistered,
                                         QStringLiteral("This %1 is not registered yet").arg(userAccountWord(account->kind)));
        // Spent before the session is made: a code that could not be marked as used might open
        // further sessions, so there is no sign-in then.
        if (!state->store.consumeCode(account->dest))
            return userFailedWrite();
        return userSessionAnswer(*state, *user);
    });

    // Sign-in with an outside identity. The token has to verify and to be for the platform the
    // request names; the user is then found by platform and subject, or made on the first sign-in.
    api.post(QStringLiteral("/user/login/third"), [state](HttpRequest& request) {
        const QString platform = userParam(request, "platform");
        const std::optional<SocialProvider::Identity> identity = state->provider.verify(userParam(request, "idToken"));
        if (!identity || identity->platform != platform)
            return HttpResponse::failure(kUserBadIdentity, QStringLiteral("The sign-in could not be confirmed, please try again"));
        // The subject is the key and not the e-mail, so an outside identity that merely shows an
        // existing user's address does not sign in as that user.
        if (const std::optional<UserStore::User> user = state->store.findBySocial(identity->platform, identity->subject))
            return userSessionAnswer(*state, *user);
        // A first sign-in makes a user; the address joins it only when no one holds it.
        UserStore::User fields;
        const std::optional<QString> email = UserStore::normalised(Kind::Email, identity->email);
        if (email && !state->store.findByAccount(Kind::Email, *email))
            fields.email = *email;
        // Cut to the nickname length that /user/info/update accepts, since this write does not
        // pass through that check.
        fields.nickname = identity->name.left(32);
        // Kind::Email skips the calling code, so the region comes from the device; the address
        // itself plays no part and may be empty.
        fields.regionCode = userRegionFor(request, UserAccount{Kind::Email, fields.email});
        fields.locale = userLocaleOf(request);
        std::optional<UserStore::User> user;
        // User and link go in together. A user stored without the link would not be found by the
        // next sign-in with this identity, which would then make another user.
        const bool ok = state->store.database().transaction([&] {
            user = state->store.create(fields);
            return user && state->store.linkSocial(identity->platform, identity->subject, user->id);
        });
        if (!ok || !user)
            return userFailedWrite();
        return userSessionAnswer(*state, *user);
    });

    api.put(QStringLiteral("/user/password/reset"), [state](HttpRequest& request) {
        std::optional<HttpResponse> refusal;
        const std::optional<UserNewPassword> given = userAccountWithNewPassword(request, &refusal);
        if (!given)
            return *refusal;
        const UserAccount* account = &given->account;
        const QString& password = given->password;
        // Whether the phone or address is registered is told only to one who proves its code.
        if (auto refused = userCodeRefusal(*state, request, account->dest, userParam(request, "code")))
            return *refused;
        const std::optional<UserStore::User> user = state->store.findByAccount(account->kind, account->dest);
        if (!user)
            return HttpResponse::failure(kUserNotRegistered,
                                         QStringLiteral("This %1 is not registered yet").arg(userAccountWord(account->kind)));
        const QString hash = PasswordHash::make(password);
        const bool ok = !hash.isEmpty() && state->store.database().transaction([&] {
            return state->store.setPasswordHash(user->id, hash) && state->store.consumeCode(account->dest);
        });
        if (!ok)
            return userFailedWrite();
        // The user's sessions end with the old password. This request comes without a session, so
        // there is no token to spare, unlike in /user/password/set. It follows the write, so a
        // failed reset signs nobody out.
        state->sessions.revokeUser(user->id);
        state->server.signedOut(user->id);
        return HttpResponse::envelope(QJsonValue::Null);
    });

    // Signing out ends the token's session: later calls with it answer 401.
    api.post(QStringLiteral("/user/logout"), ApiEnvelope::signedIn([state](HttpRequest& request) {
                 // The session is revoked first and the server told after it, the order the other
                 // sign-outs here keep too. Only this token is revoked, not the user's other
                 // sessions.
                 state->sessions.revoke(ApiEnvelope::token(request));
                 state->server.signedOut(ApiEnvelope::userId(request));
                 return HttpResponse::envelope(QJsonValue::Null);
             }));
    api.post(QStringLiteral("/user/token/refresh"), ApiEnvelope::signedIn([state](HttpRequest& request) {
                 bool alreadyRefreshed = false;
                 // The flag separates a token that was exchanged before from a session that is
                 // over. It is tested first, because a 401 would tell the device to sign in again
                 // although the session lives on under its new token.
                 const std::optional<QString> token = state->sessions.refresh(ApiEnvelope::token(request), &alreadyRefreshed);
                 // The device that refreshed it holds the new token; this one is not signed out.
                 if (alreadyRefreshed)
                     return HttpResponse::failure(kUserBadRequest,
                                                  QStringLiteral("This session was renewed already: use its new token"));
                 if (!token)
                     return HttpResponse::failure(401, QStringLiteral("Your session has ended, please sign in again"));
                 return userTokenAnswer(*token);
             }));
}

// A bound phone or address for the signed-in user: binding needs none there yet,
// changing needs one; the new one must be free and proven by its code.
HttpHandler userAccountChange(const std::shared_ptr<UserApiState>& state, Kind kind, bool change) {
    // One handler for four routes: kind picks phone or e-mail, change picks between replacing and
    // binding. With a phone already there, a bind answers 610; with none there, a change does.
    // These checks concern the user's own record and come before the code, the one about other
    // accounts after it.
    return ApiEnvelope::signedIn([state, kind, change](HttpRequest& request) {
        const std::optional<UserStore::User> user = state->store.findById(ApiEnvelope::userId(request));
        if (!user)
            return HttpResponse::failure(401, QStringLiteral("Your session has ended, please sign in again"));
        const QString current = kind == Kind::Phone ? user->mobile : user->email;
        if (!change && !current.isEmpty())
            return HttpResponse::failure(kUserBindState, QStringLiteral("A %1 is already bound").arg(userAccountWord(kind)));
        if (change && current.isEmpty())
            return HttpResponse::failure(kUserBindState, QStringLiteral("No %1 is bound yet").arg(userAccountWord(kind)));
        const std::optional<QString> dest =
            UserStore::normalised(kind, userParam(request, kind == Kind::Phone ? "mobile" : "email"));
        if (!dest)
            return HttpResponse::failure(kUserBadRequest, QStringLiteral("Please enter a valid %1").arg(userAccountWord(kind)));
        if (*dest == current)
            return HttpResponse::failure(kUserBindState, QStringLiteral("This %1 is already yours").arg(userAccountWord(kind)));
        // Another account's phone or address is told as such only to one who proves its code.
        if (auto refused = userCodeRefusal(*state, request, *dest, userParam(request, "code")))
            return *refused;
        if (state->store.findByAccount(kind, *dest))
            return HttpResponse::failure(kUserAccountTaken,
                                         QStringLiteral("This %1 belongs to another account").arg(userAccountWord(kind)));
        // On a change the || stops before the bonus desk. On a bind a failed credit fails the
        // whole transaction, so the new phone or address is not stored and the code stays unspent.
        const bool ok = state->store.database().transaction([&] {
            // The first bind pays its reward with the bind; a change pays nothing.
            return state->store.setAccount(user->id, kind, *dest) && state->store.consumeCode(*dest)
                   && (change || state->bonus.creditFirstBind(user->id));
        });
        return ok ? HttpResponse::envelope(QJsonValue::Null) : userFailedWrite();
    });
}

void registerUserAccountEndpoints(HttpRouter& api, const std::shared_ptr<UserApiState>& state) {
    api.put(QStringLiteral("/user/password/set"), ApiEnvelope::signedIn([state](HttpRequest& request) {
                const std::optional<UserStore::User> user = state->store.findById(ApiEnvelope::userId(request));
                if (!user)
                    return HttpResponse::failure(401, QStringLiteral("Your session has ended, please sign in again"));
                const QString password = userParam(request, "password");
                if (!UserStore::isValidPassword(password))
                    return userPasswordRefusal();
                // The phone comes first: a user who has both must give the code sent to the phone,
                // and one sent to the e-mail does not count. /user/auth/destruction chooses the
                // same way.
                const QString own = user->mobile.isEmpty() ? user->email : user->mobile;
                // This can happen to a user made by an outside sign-in whose address was malformed
                // or already taken: there is nowhere to send a code.
                if (own.isEmpty())
                    return HttpResponse::failure(kUserBindState, QStringLiteral("Please bind a phone number or e-mail first"));
                if (auto refused = userCodeRefusal(*state, request, own, userParam(request, "code")))
                    return *refused;
                const QString hash = PasswordHash::make(password);
                const bool ok = !hash.isEmpty() && state->store.database().transaction([&] {
                    return state->store.setPasswordHash(user->id, hash) && state->store.consumeCode(own);
                });
                if (!ok)
                    return userFailedWrite();
                // Other devices sign in again with the new password; this one stays.
                state->sessions.revokeUser(user->id, ApiEnvelope::token(request));
                return HttpResponse::envelope(QJsonValue::Null);
            }));
    api.put(QStringLiteral("/user/bind/mobile"), userAccountChange(state, Kind::Phone, false));
    api.put(QStringLiteral("/user/bind/email"), userAccountChange(state, Kind::Email, false));
    api.put(QStringLiteral("/user/change/mobile"), userAccountChange(state, Kind::Phone, true));
    api.put(QStringLiteral("/user/change/email"), userAccountChange(state, Kind::Email, true));
}

void registerUserProfileEndpoints(HttpRouter& api, const std::shared_ptr<UserApiState>& state) {
    api.get(QStringLiteral("/user/info"), ApiEnvelope::signedIn([state](HttpRequest& request) {
                const std::optional<UserStore::User> user = state->store.findById(ApiEnvelope::userId(request));
                if (!user)
                    return HttpResponse::failure(kUserNotRegistered, QStringLiteral("No such user"));
                return HttpResponse::envelope(UserStore::toJson(*user));
            }));
    api.get(QStringLiteral("/user/vip"), ApiEnvelope::signedIn([state](HttpRequest& request) {
                const std::optional<UserStore::User> user = state->store.findById(ApiEnvelope::userId(request));
                if (!user)
                    return HttpResponse::failure(kUserNotRegistered, QStringLiteral("No such user"));
                return HttpResponse::envelope(QJsonObject{{QStringLiteral("vip"), user->vip},
                                                          {QStringLiteral("trial"), user->trial},
                                                          {QStringLiteral("trialEndTime"), double(user->trialEndMs)}});
            }));
    api.put(QStringLiteral("/user/info/update"), ApiEnvelope::signedIn([state](HttpRequest& request) {
                // Gathers just the fields the request sent, so one left out is not mistaken for
                // one to be emptied. Other parameters are dropped, which keeps the phone and the
                // e-mail, which need a code, out of this route.
                QJsonObject changes;
                for (const char* key : {"locale", "nickname", "profilePhoto"})
                    if (request.params.contains(QLatin1String(key)))
                        changes.insert(QLatin1String(key), userParam(request, key));
                // Trimming serves the test alone: a nickname of blanks is refused, one with blanks
                // around it is passed on as sent. An empty locale or picture is accepted.
                if (changes.contains(QStringLiteral("nickname")) && changes.value(QStringLiteral("nickname")).toString().trimmed().isEmpty())
                    return HttpResponse::failure(kUserBadRequest, QStringLiteral("Please enter a nickname"));
                // A field that was not sent reads as an empty string of size 0 and passes. size()
                // counts UTF-16 units, so a character outside the basic plane, as many emoji are,
                // takes two: 16 of them fill the 32 of a nickname.
                for (const auto& [key, most] : kUserProfileLengths)
                    if (changes.value(QLatin1String(key)).toString().size() > most)
                        return HttpResponse::failure(kUserBadRequest, QStringLiteral("The %1 may have at most %2 characters")
                                                                          .arg(QLatin1String(key))
                                                                          .arg(most));
                if (!state->store.setProfile(ApiEnvelope::userId(request), changes))
                    return userFailedWrite();
                return HttpResponse::envelope(QJsonValue::Null);
            }));
    api.get(QStringLiteral("/user/tag"), ApiEnvelope::signedIn([state](HttpRequest& request) {
                const bool deposited =
                    TradeStore::hasLiveDeposit(state->store.database(), ApiEnvelope::userId(request));
                return HttpResponse::envelope(
                    QJsonObject{{QStringLiteral("finishFirstDeposit"), deposited},
                                {QStringLiteral("openLiveAccount"), false}});
            }));
}

// Why the user's account cannot be closed: an open position on any account, or money in
// the live account; none when it can.
std::optional<QString> userDeletionRefusal(SandboxServer& server, const QString& userId) {
    // Returns the first reason found, in the order of the accounts. Open positions stop the
    // deletion on demo accounts too, money on live ones alone: a demo account with 10000 and no
    // open position passes. A balance of zero or below does not count as money.
    for (const TradeAccount& account : server.tradingAccounts().of(userId)) {
        if (!server.trading().store().ordersOf(account.id, OrderStatus::Open).isEmpty())
            return QStringLiteral("Please close your open positions before deleting the account");
        if (account.type == AccountType::Live && account.balance > ExactDecimal())
            return QStringLiteral("Please withdraw the money in your live account before deleting the account");
    }
    return std::nullopt;
}

// Whether the user holds a live account: its deletion is reviewed, never done at once.
bool userHoldsLive(SandboxServer& server, const QString& userId) {
    // What is not a demo account counts as live here, whatever its balance; a user without
    // accounts holds none.
    for (const TradeAccount& account : server.tradingAccounts().of(userId))
        if (!account.isDemo())
            return true;
    return false;
}

// Deletion has two roads. With serverType "DEMO" and no live account, the account is closed at
// once; otherwise the request is filed and waits for a decision at the control endpoint. Both
// roads need the code, and both pass userDeletionRefusal before they write.
void registerUserDeletionEndpoints(HttpRouter& api, const std::shared_ptr<UserApiState>& state) {
    api.get(QStringLiteral("/user/auth/userDestroyStatus"), ApiEnvelope::signedIn([state](HttpRequest& request) {
                const std::optional<UserStore::DeletionReview> review =
                    state->store.deletionReview(ApiEnvelope::userId(request));
                // A decided request, approved or rejected, is answered like none at all.
                if (review && review->status == DeletionReviewStatus::Submit)
                    return HttpResponse::envelope(deletionReviewStatuses().text(DeletionReviewStatus::Submit));
                return HttpResponse::failure(kUserNoDeletionRequest, QStringLiteral("No deletion request"));
            }));
    api.put(QStringLiteral("/user/auth/destruction"), ApiEnvelope::signedIn([state](HttpRequest& request) {
                const std::optional<UserStore::User> user = state->store.findById(ApiEnvelope::userId(request));
                if (!user)
                    return HttpResponse::failure(401, QStringLiteral("Your session has ended, please sign in again"));
                const QString own = user->mobile.isEmpty() ? user->email : user->mobile;
                if (own.isEmpty())
                    return HttpResponse::failure(kUserBindState, QStringLiteral("Please bind a phone number or e-mail first"));
                // The road follows the user's accounts as the broker has them, not the
                // request: a live account's holder is reviewed whatever the request says.
                // (Asking for the review road is always allowed.)
                const bool askedReview = userParam(request, "serverType") != QLatin1String("DEMO");
                // The comparison is exact: "DEMO" alone asks for the direct road, while a missing
                // serverType or "demo" goes to review. A holder of a live account who sends "DEMO"
                // gets 400 here, before the code is looked at.
                if (!askedReview && userHoldsLive(state->server, user->id))
                    return HttpResponse::failure(kUserBadRequest, QStringLiteral("An account with a live account is deleted"
                                                                                 " after a review: please file the request"
                                                                                 " with your identity"));
                const bool live = askedReview;
                if (live) {
                    // One request at a time may be under review. This is tested before the code,
                    // so filing twice does not cost the user a code; a rejected request does not
                    // stand in the way.
                    const std::optional<UserStore::DeletionReview> earlier = state->store.deletionReview(user->id);
                    if (earlier && earlier->status == DeletionReviewStatus::Submit)
                        return HttpResponse::failure(kUserDeletionUnderReview,
                                                     QStringLiteral("Your deletion request is under review"));
                }
                if (auto refused = userCodeRefusal(*state, request, own, userParam(request, "verificationCode")))
                    return *refused;
                // Asked after the code, so the state of the accounts is told only to one who
                // proved it. An approval asks again, because positions and balances can change
                // while the request waits.
                if (const std::optional<QString> why = userDeletionRefusal(state->server, user->id))
                    return HttpResponse::failure(kUserDeletionRefused, *why);
                if (live) {
                    // A live account's request goes to review with who asks and a photo of them.
                    for (const char* field : {"name", "documentType", "idNo", "img"})
                        if (userParam(request, field).trimmed().isEmpty())
                            return HttpResponse::failure(kUserBadRequest,
                                                         QStringLiteral("%1 is required").arg(QLatin1String(field)));
                    // Name and number go in without surrounding blanks, document type and picture
                    // as sent. Status and times are not set here.
                    UserStore::DeletionReview review;
                    review.name = userParam(request, "name").trimmed();
                    review.documentType = userParam(request, "documentType");
                    review.idNo = userParam(request, "idNo").trimmed();
                    review.img = userParam(request, "img");
                    // Filing spends the code but leaves the sessions alone: the user stays signed
                    // in while the request is under review.
                    const bool filed = state->store.database().transaction([&] {
                        return state->store.fileDeletionReview(user->id, review) && state->store.consumeCode(own);
                    });
                    return filed ? HttpResponse::envelope(QJsonValue::Null) : userFailedWrite();
                }
                // The account is closed: its phone and address are free again, nobody can
                // sign in to it (its outside sign-in links go too), and every session ends.
                const bool ok = state->store.database().transaction(
                    [&] { return state->store.consumeCode(own) && state->store.close(user->id); });
                // The sessions end below this point and not before it: had they ended first, a
                // failed write would leave the user signed out of an account that still exists.
                if (!ok)
                    return userFailedWrite();
                state->sessions.revokeUser(user->id);
                state->server.signedOut(user->id);
                return HttpResponse::envelope(QJsonValue::Null);
            }));
}

// Plays the outside sign-in provider: it answers with an identity token for the address and name
// given, which /user/login/third then verifies with the same SocialProvider.
void registerUserSocialProvider(HttpRouter& api, const std::shared_ptr<UserApiState>& state) {
    api.get(QStringLiteral("/social/authorize"), [state](HttpRequest& request) {
        const QString platform = userParam(request, "platform");
        // Normalised before the subject is made from it, so spellings that normalise alike lead to
        // one identity and not to several users.
        const std::optional<QString> email = UserStore::normalised(Kind::Email, userParam(request, "email"));
        if (!SocialProvider::isKnownPlatform(platform) || !email)
            return HttpResponse::failure(kUserBadRequest, QStringLiteral("Please enter a valid e-mail address"));
        QString name = userParam(request, "name").trimmed();
        if (name.isEmpty())
            name = email->section(QLatin1Char('@'), 0, 0);
        const SocialProvider::Identity identity{platform, SocialProvider::subjectOf(platform, *email), *email, name};
        return HttpResponse::envelope(QJsonObject{{QStringLiteral("idToken"), state->provider.issue(identity)},
                                                  {QStringLiteral("uid"), identity.subject},
                                                  {QStringLiteral("email"), identity.email},
                                                  {QStringLiteral("name"), identity.name}});
    });
}

// Control calls may send a JSON object or plain parameters. The two are not merged: with a JSON
// object the parameters are not read, even for a key it lacks.
QJsonObject userControlArgs(const HttpRequest& request) {
    const QJsonValue json = request.json();
    return json.isObject() ? json.toObject() : QJsonObject::fromVariantMap(request.params);
}

void registerUserControl(HttpRouter& control, const std::shared_ptr<UserApiState>& state) {
    const QString prefix = SandboxServer::kControlPrefix + QStringLiteral("user/");
    control.get(prefix + QStringLiteral("code"), [state](HttpRequest& request) {
        const QString dest = userParam(request, "dest");
        // A destination as stored ("44-7700900123", an address), or a phone number as a
        // person types it ("+447700900123", "7700900123"): the newest code sent there.
        QStringList dests;
        for (Kind kind : {Kind::Phone, Kind::Email})
            if (const std::optional<QString> key = UserStore::normalised(kind, dest))
                dests.append(*key);
        dests.append(state->store.phoneCodeDestinations(dest));
        // Answers with the destination the code was stored under, which may be spelt differently
        // from the one asked for.
        const std::optional<std::pair<QString, QString>> found = state->store.newestCode(dests);
        if (!found)
            return HttpResponse::failure(404, QStringLiteral("no code was sent there"));
        return HttpResponse::envelope(QJsonObject{{QStringLiteral("dest"), found->first}, {QStringLiteral("code"), found->second}});
    });
    control.del(prefix + QStringLiteral("code"), [state](HttpRequest& request) {
        const QString dest = userControlArgs(request).value(QStringLiteral("dest")).toString();
        // No dest means that the codes of all destinations are forgotten, so a misspelt key has
        // that effect too.
        if (dest.isEmpty()) {
            state->store.forgetCodes();
            return HttpResponse::envelope(QJsonValue::Null);
        }
        // The text is tried as a phone and as an address. The looser phone spellings that the
        // reading route looks up are not searched here, and the answer is the same whether or not
        // there was a code.
        for (Kind kind : {Kind::Phone, Kind::Email})
            if (const auto key = UserStore::normalised(kind, dest))
                state->store.forgetCode(*key);
        return HttpResponse::envelope(QJsonValue::Null);
    });
    control.get(prefix + QStringLiteral("find"), [state](HttpRequest& request) {
        const std::optional<Kind> kind = UserStore::kindOf(userParam(request, "type"));
        // A step runs only if the one before gave a value. On the next line kind may be
        // dereferenced without a test, because dest can be set only when kind is.
        const std::optional<QString> dest = kind ? UserStore::normalised(*kind, userParam(request, "dest")) : std::nullopt;
        const std::optional<UserStore::User> user = dest ? state->store.findByAccount(*kind, *dest) : std::nullopt;
        if (!user)
            return HttpResponse::failure(404, QStringLiteral("no such user"));
        QJsonObject json = UserStore::toJson(*user);
        json.insert(QStringLiteral("hasPassword"), !user->passwordHash.isEmpty());
        return HttpResponse::envelope(json);
    });
    control.get(prefix + QStringLiteral("deletion"), [state](HttpRequest& request) {
        const std::optional<UserStore::DeletionReview> review = state->store.deletionReview(userParam(request, "userId"));
        if (!review)
            return HttpResponse::failure(404, QStringLiteral("no deletion request"));
        return HttpResponse::envelope(QJsonObject{{QStringLiteral("name"), review->name},
                                                  {QStringLiteral("documentType"), review->documentType},
                                                  {QStringLiteral("idNo"), review->idNo},
                                                  {QStringLiteral("img"), review->img},
                                                  {QStringLiteral("status"), deletionReviewStatuses().text(review->status)},
                                                  {QStringLiteral("rejectReason"), review->rejectReason},
                                                  {QStringLiteral("createTime"), double(review->createMs)},
                                                  {QStringLiteral("decideTime"), double(review->decideMs)}});
    });
    // Decides a filed request. A rejection records its reason and leaves account and sessions as
    // they are; an approval closes the account, tells the user's devices and ends the sessions.
    control.post(prefix + QStringLiteral("deletion"), [state](HttpRequest& request) {
        const QJsonObject args = userControlArgs(request);
        // Read through QVariant, because userId may come as a JSON number or as a string, and
        // QJsonValue::toString gives an empty text for a number.
        const QString userId = args.value(QStringLiteral("userId")).toVariant().toString();
        const std::optional<DeletionReviewStatus> result =
            deletionReviewStatuses().of(args.value(QStringLiteral("result")).toString());
        // An unknown word gives no value, which differs from both and is refused; so is the Submit
        // status, which is a state but not a decision.
        if (result != DeletionReviewStatus::Approved && result != DeletionReviewStatus::Rejected)
            return HttpResponse::failure(kUserBadRequest, QStringLiteral("result must be APPROVED or REJECTED"));
        const std::optional<UserStore::DeletionReview> review = state->store.deletionReview(userId);
        // A request is decided once: a second call finds it no longer under review and gets 404.
        if (!review || review->status != DeletionReviewStatus::Submit)
            return HttpResponse::failure(404, QStringLiteral("no deletion request under review"));
        const bool approved = result == DeletionReviewStatus::Approved;
        // Approval closes the account only as it stands now: no open position, no money.
        if (approved)
            if (const std::optional<QString> why = userDeletionRefusal(state->server, userId))
                return HttpResponse::failure(kUserDeletionRefused, *why);
        // Decision and closing go together, so no request stands approved while its account is
        // still open. A rejection skips the closing.
        const bool ok = state->store.database().transaction([&] {
            return state->store.decideDeletionReview(userId, approved, args.value(QStringLiteral("rejectReason")).toString())
                   && (!approved || state->store.close(userId));
        });
        if (!ok)
            return userFailedWrite();
        if (approved) {
            // The user's devices hear why before their session ends: the user's topic first,
            // then every request made with an ended token answers the reason.
            const QJsonObject closed{{QStringLiteral("userId"), userId},
                                     {QStringLiteral("type"), QLatin1String(ApiSessions::kAccountClosedReason)},
                                     {QStringLiteral("title"), QStringLiteral("Account deleted")},
                                     {QStringLiteral("content"), QStringLiteral("Your account has been deleted as you asked")},
                                     {QStringLiteral("link"), QString()}};
            // The message's type is the same constant the sessions are ended with below, so a
            // device learns one reason whichever way it hears of it.
            state->server.market().publishToUser(userId, QJsonDocument(closed).toJson(QJsonDocument::Compact));
            state->sessions.revokeUser(userId, QString(), QLatin1String(ApiSessions::kAccountClosedReason));
            state->server.signedOut(userId);
        }
        return HttpResponse::envelope(QJsonValue::Null);
    });
    control.post(prefix + QStringLiteral("revoke"), [state](HttpRequest& request) {
        state->sessions.revokeUser(userControlArgs(request).value(QStringLiteral("userId")).toVariant().toString());
        return HttpResponse::envelope(QJsonValue::Null);
    });
    control.post(prefix + QStringLiteral("registered"), [state](HttpRequest& request) {
        ControlArgs args(request);
        const QString userId = args.text(QStringLiteral("userId"));
        const qint64 daysAgo = args.number(QStringLiteral("daysAgo"), 0, 0, 36500);
        if (!args.ok() || userId.isEmpty())
            return HttpResponse::failure(400, args.ok() ? QStringLiteral("userId is required") : args.error());
        // daysAgo is a qint64, so the whole product is made in 64 bits: 30 days are 2592000000 ms,
        // which a 32-bit int cannot hold.
        const qint64 created = QDateTime::currentMSecsSinceEpoch() - daysAgo * 24 * 3600 * 1000;
        if (!state->store.setCreated(userId, created))
            return HttpResponse::failure(404, QStringLiteral("There is no such user"));
        return HttpResponse::envelope(QJsonObject{{QStringLiteral("createdMs"), double(created)}});
    });
    control.post(prefix + QStringLiteral("vip"), [state](HttpRequest& request) {
        const QJsonObject args = userControlArgs(request);
        // The values are handed over together: a field left out goes to the store as false or 0,
        // not as "leave unchanged".
        const bool ok = state->store.setVip(args.value(QStringLiteral("userId")).toVariant().toString(),
                                            args.value(QStringLiteral("vip")).toBool(),
                                            args.value(QStringLiteral("trial")).toBool(),
                                            qint64(args.value(QStringLiteral("trialEndTime")).toDouble()));
        return ok ? HttpResponse::envelope(QJsonValue::Null) : HttpResponse::failure(500, QStringLiteral("not stored"));
    });
}

} // namespace

// Makes the one shared state and registers the routes. The handlers hold it by shared pointer, so
// it lives on after this function returns for as long as a route keeps it. The control routes go
// to their own router, apart from those the app calls.
void registerUserApi(SandboxServer& server) {
    auto state = std::make_shared<UserApiState>(server);
    registerUserSessionEndpoints(server.api(), state);
    registerUserAccountEndpoints(server.api(), state);
    registerUserProfileEndpoints(server.api(), state);
    registerUserDeletionEndpoints(server.api(), state);
    registerUserSocialProvider(server.api(), state);
    registerUserControl(server.control(), state);
}

} // namespace sandbox
