#include "sandbox/api/TradeAccountApi.h"

#include "sandbox/SandboxServer.h"
#include "sandbox/api/ApiEnvelope.h"
#include "sandbox/api/TradeRequests.h"
#include "sandbox/trade/BrokerTerms.h"
#include "sandbox/trade/TradeJson.h"
#include "sandbox/trade/TradeStore.h"
#include "sandbox/trade/TradingAccounts.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

namespace sandbox {
namespace {

// Puts the quote group and leverage of the account a request names into its context.
class TradeAccountContext : public HttpMiddleware {
public:
    explicit TradeAccountContext(TradingAccounts& accounts) : m_accounts(accounts) {}
    std::optional<HttpResponse> before(HttpRequest& request, const HttpRoute&) override {
        const QString userId = ApiEnvelope::userId(request);
        const QString accountId = trade_requests::param(request, "accountId");
        if (userId.isEmpty() || accountId.isEmpty())
            return std::nullopt;
        const TradeOutcome<TradeAccount> account = m_accounts.resolve(userId, accountId);
        if (account.ok()) {
            request.context.insert(QStringLiteral("quoteGroup"), account.value().groupId);
            request.context.insert(QStringLiteral("leverage"), account.value().leverage);
        }
        return std::nullopt;
    }

private:
    TradingAccounts& m_accounts;
};

QJsonObject accountApiAnswer(TradingAccounts& accounts, const TradeAccount& account) {
    return trade_json::account(account, accounts.engine().isUnderReview(account));
}

void registerAccountLists(HttpRouter& api, TradingAccounts* accounts) {
    api.get(QStringLiteral("/trade/account/list"), ApiEnvelope::signedIn([accounts](HttpRequest& request) {
                QJsonArray list;
                for (const TradeAccount& account : accounts->of(ApiEnvelope::userId(request)))
                    list.append(accountApiAnswer(*accounts, account));
                return HttpResponse::envelope(list);
            }));
    api.post(QStringLiteral("/trade/account/open"), ApiEnvelope::signedIn([accounts](HttpRequest& request) {
                 const TradeOutcome<TradeAccount> made = accounts->open(
                     ApiEnvelope::userId(request), trade_requests::param(request, "accountType"), trade_requests::param(request, "leverage"));
                 return made.ok() ? HttpResponse::envelope(accountApiAnswer(*accounts, made.value()))
                                  : trade_requests::refused(made.refusal());
             }));
    api.get(QStringLiteral("/trade/account/open/info"), ApiEnvelope::signedIn([accounts](HttpRequest& request) {
                const QString userId = ApiEnvelope::userId(request);
                const IdentityStatus identity = accounts->engine().store().identity(userId);
                const std::optional<UserStore::User> user = accounts->users().findById(userId);
                bool underReview = false;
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
                QJsonObject answer{{QStringLiteral("bonus"), identity.bonus},
                                   {QStringLiteral("rejectReason"), identity.rejectReason}};
                if (!identity.status.isEmpty())
                    answer.insert(QStringLiteral("status"), identity.status);
                return HttpResponse::envelope(answer);
            }));
    api.get(QStringLiteral("/trade/account/capital"),
            trade_requests::withAccount(*accounts, [accounts](HttpRequest&, const TradeAccount& account) {
                TradingEngine& engine = accounts->engine();
                return HttpResponse::envelope(trade_json::capital(engine.capital(account, engine.pricesNow())));
            }));
}

void registerAccountSettings(HttpRouter& api, TradingAccounts* accounts) {
    api.get(QStringLiteral("/trade/account/leverageList"), ApiEnvelope::signedIn([accounts](HttpRequest& request) {
                int current = broker_terms::kDefaultLeverage;
                const QString accountId = trade_requests::param(request, "accountId");
                if (!accountId.isEmpty()) {
                    const TradeOutcome<TradeAccount> account = accounts->resolve(ApiEnvelope::userId(request), accountId);
                    if (!account.ok())
                        return trade_requests::refused(account.refusal());
                    current = account.value().leverage;
                }
                QJsonArray list;
                for (int option : broker_terms::leverageOptions())
                    list.append(QJsonObject{{QStringLiteral("proportion"), QString::number(option)},
                                            {QStringLiteral("current"), option == current}});
                return HttpResponse::envelope(list);
            }));
    api.put(QStringLiteral("/trade/account/leverage"),
            trade_requests::withAccount(*accounts, [accounts](HttpRequest& request, const TradeAccount& account) {
                const TradeOutcome<TradeAccount> changed = accounts->setLeverage(account, trade_requests::param(request, "leverage"));
                return changed.ok() ? HttpResponse::envelope(accountApiAnswer(*accounts, changed.value()))
                                    : trade_requests::refused(changed.refusal());
            }));
    api.put(QStringLiteral("/trade/account/expireTime/demo/reset"),
            trade_requests::withAccount(*accounts, [accounts](HttpRequest&, const TradeAccount& account) {
                const TradeOutcome<TradeAccount> changed = accounts->extendDemo(account);
                return changed.ok() ? HttpResponse::envelope(accountApiAnswer(*accounts, changed.value()))
                                    : trade_requests::refused(changed.refusal());
            }));
    api.put(QStringLiteral("/trade/account/capital/demo/reset"),
            trade_requests::withAccount(*accounts, [accounts](HttpRequest& request, const TradeAccount& account) {
                const TradeOutcome<TradeAccount> changed = accounts->resetDemo(
                    account, trade_requests::flag(request.params.value(QStringLiteral("remainHistoryTrade"))));
                return changed.ok() ? HttpResponse::envelope(accountApiAnswer(*accounts, changed.value()))
                                    : trade_requests::refused(changed.refusal());
            }));
}

void registerAccountMails(HttpRouter& api, TradingAccounts* accounts) {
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
                const qint64 now = QDateTime::currentMSecsSinceEpoch();
                QJsonArray list;
                for (const TradeCoupon& coupon : accounts->engine().store().couponsOf(account.userId))
                    if (coupon.status == QLatin1String("TO_USE") && coupon.expireTime > now)
                        list.append(trade_json::coupon(coupon));
                return HttpResponse::envelope(list);
            }));
}

QJsonObject accountControlArgs(const HttpRequest& request) {
    const QJsonValue json = request.json();
    return json.isObject() ? json.toObject() : QJsonObject::fromVariantMap(request.params);
}

QString accountControlText(const QJsonObject& args, const char* key) {
    return args.value(QLatin1String(key)).toVariant().toString();
}

void registerAccountControl(SandboxServer& server, TradingAccounts* accounts) {
    HttpRouter& control = server.control();
    const QString prefix = SandboxServer::kControlPrefix + QStringLiteral("trade/");
    control.get(prefix + QStringLiteral("accounts"), [accounts](HttpRequest& request) {
        TradingEngine& engine = accounts->engine();
        QJsonArray list;
        for (const TradeAccount& account : accounts->of(trade_requests::param(request, "userId"))) {
            QJsonObject entry = accountApiAnswer(*accounts, account);
            entry.insert(QStringLiteral("capital"), trade_json::capital(engine.capital(account, engine.pricesNow())));
            list.append(entry);
        }
        return HttpResponse::envelope(list);
    });
    control.post(prefix + QStringLiteral("funds"), [accounts](HttpRequest& request) {
        const QJsonObject args = accountControlArgs(request);
        const std::optional<TradeAccount> account = accounts->byId(accountControlText(args, "accountId"));
        if (!account)
            return HttpResponse::failure(broker_terms::kBadRequest, QStringLiteral("Unknown account"));
        const TradeOutcome<TradeAccount> changed = accounts->bookFunds(
            *account, accountControlText(args, "amount"), accountControlText(args, "type"), accountControlText(args, "desc"));
        return changed.ok() ? HttpResponse::envelope(accountApiAnswer(*accounts, changed.value()))
                            : trade_requests::refused(changed.refusal());
    });
    control.post(prefix + QStringLiteral("account"), [accounts](HttpRequest& request) {
        const QJsonObject args = accountControlArgs(request);
        std::optional<TradeAccount> account = accounts->byId(accountControlText(args, "accountId"));
        if (!account)
            return HttpResponse::failure(broker_terms::kBadRequest, QStringLiteral("Unknown account"));
        if (args.contains(QStringLiteral("groupId")))
            account->groupId = accountControlText(args, "groupId");
        if (args.contains(QStringLiteral("expireTime")))
            account->expireTime = qint64(args.value(QStringLiteral("expireTime")).toDouble());
        if (args.contains(QStringLiteral("credit"))) {
            const std::optional<ExactDecimal> credit = ExactDecimal::parse(accountControlText(args, "credit"));
            if (!credit)
                return HttpResponse::failure(broker_terms::kBadRequest, QStringLiteral("credit must be money"));
            account->credit = *credit;
        }
        TradeStore& store = accounts->engine().store();
        if (!store.transaction([&] { return store.updateAccount(*account); }))
            return HttpResponse::failure(500, QStringLiteral("The account could not be stored"));
        return HttpResponse::envelope(accountApiAnswer(*accounts, *account));
    });
    control.post(prefix + QStringLiteral("identity"), [accounts](HttpRequest& request) {
        const QJsonObject args = accountControlArgs(request);
        const QString userId = accountControlText(args, "userId");
        const IdentityStatus status{accountControlText(args, "status"),       accountControlText(args, "bonus"),
                                    accountControlText(args, "rejectReason"), accountControlText(args, "name"),
                                    accountControlText(args, "documentType"), accountControlText(args, "documentNo")};
        static const QStringList known{QStringLiteral("PENDING_REVIEW"), QStringLiteral("APPROVED"),
                                       QStringLiteral("REJECTED")};
        if (userId.isEmpty() || !known.contains(status.status))
            return HttpResponse::failure(broker_terms::kBadRequest,
                                         QStringLiteral("userId and status (PENDING_REVIEW, APPROVED, REJECTED) are required"));
        TradeStore& store = accounts->engine().store();
        if (!store.transaction([&] { return store.setIdentity(userId, status); }))
            return HttpResponse::failure(500, QStringLiteral("The identity status could not be stored"));
        return HttpResponse::envelope(QJsonValue::Null);
    });
    control.post(prefix + QStringLiteral("coupon"), [accounts](HttpRequest& request) {
        const QJsonObject args = accountControlArgs(request);
        const std::optional<ExactDecimal> value = ExactDecimal::parse(accountControlText(args, "rewardMoney"));
        const QString userId = accountControlText(args, "userId");
        if (userId.isEmpty() || !value || value->sign() <= 0)
            return HttpResponse::failure(broker_terms::kBadRequest, QStringLiteral("userId and rewardMoney are required"));
        const qint64 week = 7LL * 24 * 3600 * 1000;
        const qint64 expiry = args.contains(QStringLiteral("expireTime"))
                                  ? qint64(args.value(QStringLiteral("expireTime")).toDouble())
                                  : QDateTime::currentMSecsSinceEpoch() + week;
        const QString name = args.contains(QStringLiteral("name")) ? accountControlText(args, "name")
                                                                   : QStringLiteral("%1 USD trading coupon").arg(value->toString(2));
        TradeStore& store = accounts->engine().store();
        std::optional<TradeCoupon> made;
        if (!store.transaction([&] {
                return (made = store.insertCoupon(TradeCoupon{0, userId, name, *value, QStringLiteral("TO_USE"), expiry}))
                    .has_value();
            }))
            return HttpResponse::failure(500, QStringLiteral("The coupon could not be stored"));
        return HttpResponse::envelope(trade_json::coupon(*made));
    });
    control.get(prefix + QStringLiteral("mails"), [accounts](HttpRequest& request) {
        return HttpResponse::envelope(accounts->outbox(trade_requests::param(request, "userId")));
    });
}

} // namespace

void registerTradeAccountApi(SandboxServer& server) {
    TradingAccounts* accounts = &server.tradingAccounts();
    server.api().addMiddleware(std::make_shared<TradeAccountContext>(*accounts));
    registerAccountLists(server.api(), accounts);
    registerAccountSettings(server.api(), accounts);
    registerAccountMails(server.api(), accounts);
    registerAccountControl(server, accounts);
}

} // namespace sandbox
