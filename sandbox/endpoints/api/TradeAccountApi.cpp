/*
 * Connects the trading-account routes and their control calls to TradingAccounts and to the engine
 * and store behind it. registerTradeAccountApi, at the end, adds a middleware that puts the named
 * account's terms into the request context, then registers the handlers. A user handler starts
 * from the signed-in user or an account handed over by withAccount, calls TradingAccounts or the
 * store, and turns the outcome into an envelope or a refusal. Control handlers read the user or
 * account from ControlArgs instead. Nothing here owns the accounts: the handlers copy a plain
 * pointer, so the server's object must outlive them.
 */
#include "sandbox/endpoints/api/TradeAccountApi.h"

#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/ApiEnvelope.h"
#include "sandbox/endpoints/api/TradeRequests.h"
#include "sandbox/transport/http/ControlArgs.h"
#include "sandbox/desks/trade/BrokerTerms.h"
#include "sandbox/desks/trade/TradeJson.h"
#include "sandbox/desks/trade/TradeStore.h"
#include "sandbox/desks/trade/TradingAccounts.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <limits>

namespace sandbox {
namespace {

// Puts the quote group and leverage of the account a request names into its context.
class TradeAccountContext : public HttpMiddleware {
public:
    explicit TradeAccountContext(TradingAccounts& accounts) : m_accounts(accounts) {}
    // Only enriches the request: each path returns no response of its own, so a request that names
    // no account, or one that does not resolve, goes on without the two context values.
    std::optional<HttpResponse> before(HttpRequest& request, const HttpRoute&) override {
        const QString userId = ApiEnvelope::userId(request);
        const QString accountId = trade_requests::param(request, "accountId");
        // resolve looks an account up for a given user, so without both there is nothing to ask
        // for.
        if (userId.isEmpty() || accountId.isEmpty())
            return std::nullopt;
        const TradeOutcome<TradeAccount> account = m_accounts.resolve(userId, accountId);
        // A refusal is dropped here on purpose of the flow: the handler answers it. leverageList,
        // for one, resolves the account again and reports the refusal itself.
        if (account.ok()) {
            request.context.insert(QStringLiteral("quoteGroup"), account.value().groupId);
            request.context.insert(QStringLiteral("leverage"), account.value().leverage);
        }
        return std::nullopt;
    }

private:
    // Borrowed, not owned: the accounts must live as long as the router keeps this middleware.
    TradingAccounts& m_accounts;
};

// The one shape in which an account is answered, shared by the list, the opening, the settings and
// the control calls. The review state is asked of the engine at each call, not taken from the
// caller.
QJsonObject accountApiAnswer(TradingAccounts& accounts, const TradeAccount& account) {
    return trade_json::account(account, accounts.engine().isUnderReview(account));
}

// Registers what can be read about a user's accounts and the opening of a new one. The lambdas
// copy the pointer, not the accounts, so each request works on the present state.
void registerAccountLists(HttpRouter& api, TradingAccounts* accounts) {
    api.get(QStringLiteral("/trade/account/list"), ApiEnvelope::signedIn([accounts](HttpRequest& request) {
                QJsonArray list;
                // A user without accounts gets an empty array, not a refusal.
                for (const TradeAccount& account : accounts->of(ApiEnvelope::userId(request)))
                    list.append(accountApiAnswer(*accounts, account));
                return HttpResponse::envelope(list);
            }));
    // Runs under signedIn and not withAccount, since there is no account to name yet.
    api.post(QStringLiteral("/trade/account/open"), ApiEnvelope::signedIn([accounts](HttpRequest& request) {
                 // A live account opens with its opening cash bonus booked as its credit, in
                 // one transaction: the account and its bonus together or neither.
                 std::optional<TradeOutcome<TradeAccount>> made;
                 TradeStore& store = accounts->engine().store();
                 // The lambda's result decides over the transaction, while made carries the reason
                 // out of it. That lets the code below tell a refusal, which has its own code and
                 // message, from a failure to store.
                 const bool kept = store.transaction([&] {
                     made = accounts->open(ApiEnvelope::userId(request), trade_requests::param(request, "accountType"),
                                           trade_requests::param(request, "leverage"));
                     if (!made->ok())
                         return false;
                     // A demo account gets no bonus, so it is complete at this point.
                     if (made->value().isDemo())
                         return true;
                     // made is replaced by the account as bookCredit returns it, and the answer is
                     // built from that. A refused bonus makes the whole opening fail, since the
                     // lambda then returns false.
                     made = accounts->bookCredit(made->value(), QLatin1String(broker_terms::kOpenAccountCashBonus),
                                                 QStringLiteral("Live account opened: cash bonus"),
                                                 QStringLiteral("CASH_BONUS"));
                     return made->ok();
                 });
                 // An empty made means that open never delivered an outcome, so there is no
                 // refusal to pass on and the answer is a plain 500.
                 if (!made || !made->ok())
                     return made ? trade_requests::refused(made->refusal())
                                 : HttpResponse::failure(500, QStringLiteral("The account could not be opened"));
                 // Both steps went well but the transaction did not, so made describes an account
                 // that must not be answered as opened.
                 if (!kept)
                     return HttpResponse::failure(500, QStringLiteral("The account could not be opened"));
                 return HttpResponse::envelope(accountApiAnswer(*accounts, made->value()));
             }));
    // Joins two sources: name and documents come from the identity record in the trade store,
    // mobile and email from the user store. A user the latter does not find still gets an answer,
    // with both contact fields empty.
    api.get(QStringLiteral("/trade/account/open/info"), ApiEnvelope::signedIn([accounts](HttpRequest& request) {
                const QString userId = ApiEnvelope::userId(request);
                const IdentityStatus identity = accounts->engine().store().identity(userId);
                const std::optional<UserStore::User> user = accounts->users().findById(userId);
                bool underReview = false;
                // One account under review is enough to set the flag; without accounts it stays
                // false.
                for (const TradeAccount& account : accounts->of(userId))
                    underReview |= accounts->engine().isUnderReview(account);
                return HttpResponse::envelope(QJsonObject{{QStringLiteral("name"), identity.name},
                                                          {QStringLiteral("mobile"), user ? user->mobile : QString()},
                                                          {QStringLiteral("email"), user ? user->email : QString()},
                                                          {QStringLiteral("documentType"), identity.documentType},
                                                          {QStringLiteral("documentNo"), identity.documentNo},
                                                          {QStringLiteral("underReview"), underReview}});
            }));
    api.get(QStringLiteral("/user/info/identity/status"), ApiEnvelope::signedIn([accounts](HttpRequest& request) {
                const IdentityStatus identity = accounts->engine().store().identity(ApiEnvelope::userId(request));
                // The identity bonus is the broker's offer unless the status names its own.
                QJsonObject answer{{QStringLiteral("bonus"), identity.bonus.isEmpty()
                                                                 ? QString::fromLatin1(broker_terms::kKycCashBonus)
                                                                 : identity.bonus},
                                   {QStringLiteral("rejectReason"), identity.rejectReason}};
                // The key is left out rather than sent as null or empty, so a reader has to test
                // whether it is present.
                if (identity.status != IdentityCheck::None)
                    answer.insert(QStringLiteral("status"), identityChecks().text(identity.status));
                return HttpResponse::envelope(answer);
            }));
    api.get(QStringLiteral("/trade/account/capital"),
            trade_requests::withAccount(*accounts, [accounts](HttpRequest&, const TradeAccount& account) {
                TradingEngine& engine = accounts->engine();
                // Worked out anew for each request from prices taken in the same call; nothing is
                // kept here between requests.
                return HttpResponse::envelope(trade_json::capital(engine.capital(account, engine.pricesNow())));
            }));
}

// Registers the leverage and demo settings. The three PUT handlers follow one pattern:
// TradingAccounts makes the change and returns the changed account, and the answer is built from
// that result, because the account parameter is the one from before the change.
void registerAccountSettings(HttpRouter& api, TradingAccounts* accounts) {
    // The account is optional here. withAccount hands its handler an account in every call, so
    // this route uses signedIn and resolves the account itself.
    api.get(QStringLiteral("/trade/account/leverageList"), ApiEnvelope::signedIn([accounts](HttpRequest& request) {
                int current = broker_terms::kDefaultLeverage;
                const QString accountId = trade_requests::param(request, "accountId");
                if (!accountId.isEmpty()) {
                    const TradeOutcome<TradeAccount> account = accounts->resolve(ApiEnvelope::userId(request), accountId);
                    // A named account that does not resolve is refused. Falling back to the
                    // default would pass that number off as the account's own leverage.
                    if (!account.ok())
                        return trade_requests::refused(account.refusal());
                    current = account.value().leverage;
                }
                QJsonArray list;
                // With a leverage of 50, the entry for 50 has current true and the entries for 10,
                // 20 and 100 have it false. A leverage that is not among the options leaves the
                // list without a current entry.
                for (int option : broker_terms::leverageOptions())
                    list.append(QJsonObject{{QStringLiteral("proportion"), QString::number(option)},
                                            {QStringLiteral("current"), option == current}});
                return HttpResponse::envelope(list);
            }));
    api.put(QStringLiteral("/trade/account/leverage"),
            trade_requests::withAccount(*accounts, [accounts](HttpRequest& request, const TradeAccount& account) {
                // The leverage goes on as the text received and is not checked here; a refusal
                // comes back in the outcome.
                const TradeOutcome<TradeAccount> changed = accounts->setLeverage(account, trade_requests::param(request, "leverage"));
                return changed.ok() ? HttpResponse::envelope(accountApiAnswer(*accounts, changed.value()))
                                    : trade_requests::refused(changed.refusal());
            }));
    api.put(QStringLiteral("/trade/account/expireTime/demo/reset"),
            trade_requests::withAccount(*accounts, [accounts](HttpRequest&, const TradeAccount& account) {
                // This handler does not test for a demo account itself; a refusal has to come out
                // of extendDemo.
                const TradeOutcome<TradeAccount> changed = accounts->extendDemo(account);
                return changed.ok() ? HttpResponse::envelope(accountApiAnswer(*accounts, changed.value()))
                                    : trade_requests::refused(changed.refusal());
            }));
    api.put(QStringLiteral("/trade/account/capital/demo/reset"),
            trade_requests::withAccount(*accounts, [accounts](HttpRequest& request, const TradeAccount& account) {
                // flag takes the raw parameter value, which is why this one is read from params
                // directly and not through param.
                const TradeOutcome<TradeAccount> changed = accounts->resetDemo(
                    account, trade_requests::flag(request.params.value(QStringLiteral("remainHistoryTrade"))));
                return changed.ok() ? HttpResponse::envelope(accountApiAnswer(*accounts, changed.value()))
                                    : trade_requests::refused(changed.refusal());
            }));
}

// Registers the password and download messages and, beside them, the coupon list. Sending or
// changing something answers with a null payload; where a message was sent, the text of the
// outcome goes along with it.
void registerAccountMails(HttpRouter& api, TradingAccounts* accounts) {
    // Makes one handler per channel, so the two routes differ only in bySms. The inner lambda
    // captures the flag by value because it is called long after this outer one has returned.
    const auto sendPassword = [accounts](bool bySms) {
        return trade_requests::withAccount(*accounts, [accounts, bySms](HttpRequest&, const TradeAccount& account) {
            const TradeOutcome<QString> sent = accounts->sendPassword(account, bySms);
            return sent.ok() ? HttpResponse::envelope(QJsonValue::Null, 200, sent.value()) : trade_requests::refused(sent.refusal());
        });
    };
    api.get(QStringLiteral("/trade/account/password/sendSms"), sendPassword(true));
    api.get(QStringLiteral("/trade/account/password/sendEmail"), sendPassword(false));
    api.put(QStringLiteral("/trade/account/password/change"),
            trade_requests::withAccount(*accounts, [accounts](HttpRequest& request, const TradeAccount& account) {
                // The outcome holds the changed account, but the answer leaves it out and sends
                // null.
                const TradeOutcome<TradeAccount> changed = accounts->changePassword(
                    account, trade_requests::param(request, "oldPassword"), trade_requests::param(request, "newPassword"));
                return changed.ok() ? HttpResponse::envelope(QJsonValue::Null) : trade_requests::refused(changed.refusal());
            }));
    api.get(QStringLiteral("/trade/account/mt5/download/email"),
            trade_requests::withAccount(*accounts, [accounts](HttpRequest&, const TradeAccount& account) {
                const TradeOutcome<QString> sent = accounts->sendDownloadLink(account);
                return sent.ok() ? HttpResponse::envelope(QJsonValue::Null, 200, sent.value())
                                 : trade_requests::refused(sent.refusal());
            }));
    api.get(QStringLiteral("/redpackage/openPosition"),
            trade_requests::withAccount(*accounts, [accounts](HttpRequest&, const TradeAccount& account) {
                // One time for the whole list, so that all coupons in an answer are judged at the
                // same moment.
                const qint64 now = QDateTime::currentMSecsSinceEpoch();
                QJsonArray list;
                // Coupons hang on the user and not on the account: at a given moment, each of a
                // user's accounts gets the same list.
                for (const TradeCoupon& coupon : accounts->engine().store().couponsOf(account.userId))
                    if (coupon.usable(now))
                        list.append(trade_json::coupon(coupon));
                return HttpResponse::envelope(list);
            }));
}

// What a control call grants a user (a trading coupon, a loss protection): {userId,
// rewardMoney, name (default "<value> USD <kind>"), expireTime (default a week on)}; none
// when the call is refused (the reason is in the arguments).
struct AccountApiGrant {
    QString userId;
    // Above 0 in each grant that accountApiGrant returns; zero and negative sums are rejected
    // there.
    ExactDecimal value;
    QString name;
    // Milliseconds since 1970. The 0 is only a start value, replaced as soon as the arguments are
    // read.
    qint64 expireTime = 0;
};

// Shared by the coupon and loss-protection calls, which differ only in kind, the words that end
// the default name. args comes by reference because a rejection is recorded in it and the caller
// builds its error answer from the same object.
std::optional<AccountApiGrant> accountApiGrant(ControlArgs& args, const QString& kind) {
    AccountApiGrant grant;
    grant.userId = args.text(QStringLiteral("userId"));
    const std::optional<ExactDecimal> value = ExactDecimal::parse(args.text(QStringLiteral("rewardMoney")));
    // 7 * 24 * 3600 * 1000 = 604,800,000 ms. The LL makes the product 64 bits wide from its first
    // factor, like the time it is added to.
    const qint64 week = 7LL * 24 * 3600 * 1000;
    grant.expireTime = args.number(QStringLiteral("expireTime"), QDateTime::currentMSecsSinceEpoch() + week, 0,
                                   std::numeric_limits<qint64>::max());
    // Text that is no number is treated like a missing one, and so is a sum that is not positive:
    // "0" parses, but its sign is 0, so it is rejected too.
    if (grant.userId.isEmpty() || !value || value->sign() <= 0)
        args.reject(QStringLiteral("userId and rewardMoney are required"));
    // Covers the rejection just above and whatever args.number turned down, so value is known to
    // be set below.
    if (!args.ok())
        return std::nullopt;
    grant.value = *value;
    // A rewardMoney of 25 for a trading coupon gives "25.00 USD trading coupon". Both parts go in
    // through one arg call, which never rescans inserted text for place markers.
    grant.name = args.text(QStringLiteral("name"), QStringLiteral("%1 USD %2").arg(value->toString(2), kind));
    return grant;
}

// Registers the control calls for accounts, identities, grants and mails. They collect argument
// errors in ControlArgs, so one look at args.ok() covers several reads before anything is written.
void registerAccountControl(SandboxServer& server, TradingAccounts* accounts) {
    HttpRouter& control = server.control();
    const QString prefix = SandboxServer::kControlPrefix + QStringLiteral("trade/");
    const auto refusedArgs = [](const ControlArgs& args) { return HttpResponse::failure(broker_terms::kBadRequest, args.error()); };
    control.get(prefix + QStringLiteral("accounts"), [accounts, refusedArgs](HttpRequest& request) {
        ControlArgs args(request);
        const QString userId = args.text(QStringLiteral("userId"));
        if (!args.ok())
            return refusedArgs(args);
        TradingEngine& engine = accounts->engine();
        QJsonArray list;
        for (const TradeAccount& account : accounts->of(userId)) {
            // The same JSON as in the user's own list, with the capital added to it.
            QJsonObject entry = accountApiAnswer(*accounts, account);
            entry.insert(QStringLiteral("capital"), trade_json::capital(engine.capital(account, engine.pricesNow())));
            list.append(entry);
        }
        return HttpResponse::envelope(list);
    });
    control.post(prefix + QStringLiteral("funds"), [accounts, refusedArgs](HttpRequest& request) {
        ControlArgs args(request);
        // Found by its id alone; the call names no user to compare the owner with.
        const std::optional<TradeAccount> account = accounts->byId(args.text(QStringLiteral("accountId")));
        const QString amount = args.text(QStringLiteral("amount"));
        const QString type = args.text(QStringLiteral("type"));
        const QString description = args.text(QStringLiteral("desc"));
        if (!args.ok())
            return refusedArgs(args);
        // Tested after args.ok(), so a refused argument is reported ahead of an unknown account.
        if (!account)
            return HttpResponse::failure(broker_terms::kBadRequest, QStringLiteral("Unknown account"));
        // The user's app hears of it from the store ("FUNDS") and shows the money at once.
        const TradeOutcome<TradeAccount> changed = accounts->bookFunds(*account, amount, type, description);
        return changed.ok() ? HttpResponse::envelope(accountApiAnswer(*accounts, changed.value()))
                            : trade_requests::refused(changed.refusal());
    });
    control.post(prefix + QStringLiteral("account"), [accounts, refusedArgs](HttpRequest& request) {
        ControlArgs args(request);
        // Must come before the other arguments are read: the stored account supplies their
        // defaults, which makes this a partial update. A field that is not sent keeps its value.
        std::optional<TradeAccount> account = accounts->byId(args.text(QStringLiteral("accountId")));
        if (!account)
            return HttpResponse::failure(broker_terms::kBadRequest, QStringLiteral("Unknown account"));
        account->groupId = args.text(QStringLiteral("groupId"), account->groupId);
        if (!SandboxOptions::isQuoteGroupName(account->groupId))
            args.reject(QStringLiteral("groupId must be a quote group name"));
        account->expireTime = args.number(QStringLiteral("expireTime"), account->expireTime, 0, std::numeric_limits<qint64>::max());
        // The default goes through text as well, so a sent credit and a kept one are parsed and
        // checked alike. "0" passes and clears the credit, "-5" is rejected.
        const std::optional<ExactDecimal> credit = ExactDecimal::parse(args.text(QStringLiteral("credit"), account->credit.toString()));
        if (!credit || credit->sign() < 0)
            args.reject(QStringLiteral("credit must be money of 0 or more"));
        if (!args.ok())
            return refusedArgs(args);
        account->credit = *credit;
        TradeStore& store = accounts->engine().store();
        // account is a local copy until this succeeds; on failure the edits are dropped with it.
        if (!store.transaction([&] { return store.updateAccount(*account); }))
            return HttpResponse::failure(500, QStringLiteral("The account could not be stored"));
        return HttpResponse::envelope(accountApiAnswer(*accounts, *account));
    });
    control.post(prefix + QStringLiteral("identity"), [accounts, refusedArgs](HttpRequest& request) {
        ControlArgs args(request);
        const QString userId = args.text(QStringLiteral("userId"));
        // A word that names no status gives an empty check. The value_or below only fills the
        // struct, as the call is rejected before status is used.
        const std::optional<IdentityCheck> check = identityChecks().of(args.text(QStringLiteral("status")));
        // Filled by position, so the order must match the declaration. The last five members are
        // all texts, and swapping two of them would still compile. Unlike in the account call, no
        // stored value serves as a default.
        const IdentityStatus status{check.value_or(IdentityCheck::None),       args.text(QStringLiteral("bonus")),
                                    args.text(QStringLiteral("rejectReason")), args.text(QStringLiteral("name")),
                                    args.text(QStringLiteral("documentType")), args.text(QStringLiteral("documentNo"))};
        // None is a value of the type but cannot be set through this call, so it does not lead
        // back to "never submitted".
        if (userId.isEmpty() || !check || *check == IdentityCheck::None)
            args.reject(QStringLiteral("userId and status (PENDING_REVIEW, APPROVED, REJECTED) are required"));
        if (!args.ok())
            return refusedArgs(args);
        TradeStore& store = accounts->engine().store();
        if (!store.transaction([&] { return store.setIdentity(userId, status); }))
            return HttpResponse::failure(500, QStringLiteral("The identity status could not be stored"));
        return HttpResponse::envelope(QJsonValue::Null);
    });
    control.post(prefix + QStringLiteral("coupon"), [accounts, refusedArgs](HttpRequest& request) {
        ControlArgs args(request);
        const std::optional<AccountApiGrant> grant = accountApiGrant(args, QStringLiteral("trading coupon"));
        if (!grant)
            return refusedArgs(args);
        TradeStore& store = accounts->engine().store();
        std::optional<TradeCoupon> made;
        // has_value as the result makes a failed insert fail the transaction too, so made is set
        // once this check is passed. The answer uses the coupon that insertCoupon returns, not the
        // one passed in.
        if (!store.transaction([&] {
                return (made = store.insertCoupon(TradeCoupon{0, grant->userId, grant->name, grant->value,
                                                              CouponStatus::ToUse, grant->expireTime}))
                    .has_value();
            }))
            return HttpResponse::failure(500, QStringLiteral("The coupon could not be stored"));
        return HttpResponse::envelope(trade_json::coupon(*made));
    });
    control.post(prefix + QStringLiteral("loss-protection"), [accounts, refusedArgs](HttpRequest& request) {
        ControlArgs args(request);
        const std::optional<AccountApiGrant> grant = accountApiGrant(args, QStringLiteral("loss protection"));
        if (!grant)
            return refusedArgs(args);
        TradeStore& store = accounts->engine().store();
        std::optional<LossProtection> made;
        // Filled by name; what is not set here stays as default construction leaves it. No order
        // is named, so the grant is stored without one.
        LossProtection fields;
        fields.userId = grant->userId;
        fields.name = grant->name;
        fields.rewardMoney = grant->value;
        fields.status = ProtectionStatus::ToUse;
        fields.expireTime = grant->expireTime;
        if (!store.transaction([&] { return (made = store.insertLossProtection(fields)).has_value(); }))
            return HttpResponse::failure(500, QStringLiteral("The loss protection could not be stored"));
        return HttpResponse::envelope(trade_json::lossProtection(*made, QDateTime::currentMSecsSinceEpoch()));
    });
    control.get(prefix + QStringLiteral("mails"), [accounts, refusedArgs](HttpRequest& request) {
        ControlArgs args(request);
        // An empty userId is not rejected here and reaches outbox as it is.
        const QString userId = args.text(QStringLiteral("userId"));
        if (!args.ok())
            return refusedArgs(args);
        return HttpResponse::envelope(accounts->outbox(userId));
    });
}

} // namespace

// The middleware goes on the API router and not on the control router, whose handlers take their
// account from the arguments.
void registerTradeAccountApi(SandboxServer& server) {
    TradingAccounts* accounts = &server.tradingAccounts();
    server.api().addMiddleware(std::make_shared<TradeAccountContext>(*accounts));
    registerAccountLists(server.api(), accounts);
    registerAccountSettings(server.api(), accounts);
    registerAccountMails(server.api(), accounts);
    registerAccountControl(server, accounts);
}

} // namespace sandbox
