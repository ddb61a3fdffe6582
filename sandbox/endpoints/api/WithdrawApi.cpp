#include "sandbox/endpoints/api/WithdrawApi.h"

#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/ApiEnvelope.h"
#include "sandbox/endpoints/api/TradeRequests.h"
#include "sandbox/endpoints/api/UserApi.h"
#include "sandbox/desks/user/SignInThrottle.h"
#include "sandbox/transport/http/ControlArgs.h"
#include "sandbox/desks/identity/IdentityRules.h"
#include "sandbox/desks/identity/IdentityStore.h"
#include "sandbox/desks/pay/WithdrawDesk.h"
#include "sandbox/desks/trade/BrokerTerms.h"
#include "sandbox/desks/trade/TradingAccounts.h"

#include <QJsonArray>
#include <QJsonObject>

namespace sandbox {
namespace {

constexpr int kWithdrawLargestPage = 100;

std::optional<qint64> withdrawId(const HttpRequest& request, const char* name) {
    return idNumber(trade_requests::param(request, name));
}

// The banks the provider pays to, by region; the first list serves every other region.
struct WithdrawBank {
    const char* id;
    const char* name;
    const char* region;
};
constexpr WithdrawBank kWithdrawBanks[] = {
    {"9001", "Global Trust Bank", ""},      {"9002", "First Continental Bank", ""},
    {"9003", "Harbour Savings Bank", ""},   {"1101", "State Bank of India", "IN"},
    {"1102", "HDFC Bank", "IN"},            {"1103", "ICICI Bank", "IN"},
    {"1201", "Mizuho Bank", "JP"},          {"1202", "MUFG Bank", "JP"},
    {"1203", "Sumitomo Mitsui Banking", "JP"}, {"1301", "Commonwealth Bank", "AU"},
    {"1302", "Westpac", "AU"},              {"1401", "Banco do Brasil", "BR"},
    {"1402", "Itau Unibanco", "BR"},        {"1501", "Banco de la Nacion Argentina", "AR"},
    {"1601", "Barclays", "GB"},             {"1602", "HSBC UK", "GB"},
    {"1701", "Deutsche Bank", "DE"},        {"1801", "BNP Paribas", "FR"},
};

QList<const WithdrawBank*> withdrawBanksOf(const QString& region) {
    QList<const WithdrawBank*> banks;
    for (const WithdrawBank& bank : kWithdrawBanks)
        if (region == QLatin1String(bank.region))
            banks.append(&bank);
    if (banks.isEmpty())
        for (const WithdrawBank& bank : kWithdrawBanks)
            if (*bank.region == '\0')
                banks.append(&bank);
    return banks;
}

const WithdrawBank* withdrawBank(const QString& id) {
    for (const WithdrawBank& bank : kWithdrawBanks)
        if (id == QLatin1String(bank.id))
            return &bank;
    return nullptr;
}

QJsonArray withdrawAccountTypes() {
    return QJsonArray{QJsonObject{{QStringLiteral("accountType"), QStringLiteral("SAVINGS")},
                                  {QStringLiteral("accountTypeDesc"), QStringLiteral("Savings")}},
                      QJsonObject{{QStringLiteral("accountType"), QStringLiteral("CHECKING")},
                                  {QStringLiteral("accountTypeDesc"), QStringLiteral("Checking")}}};
}

// The answer of a beneficiary check: the record, none, or the record to correct (1002).
HttpResponse withdrawCheckAnswer(WithdrawDesk& desk, TradingAccounts& accounts, const QString& userId, const QString& kind) {
    std::optional<QJsonObject> record = desk.beneficiary(userId, kind);
    if (!record)
        return HttpResponse::envelope(QJsonValue::Null);
    // The holder's document is the one of the user's identity, which the form shows from the
    // identity and the save does not carry: the saved account shows it too.
    if (kind == QLatin1String("EPAY")) {
        const IdentityStatus identity = accounts.engine().store().identity(userId);
        if (!identity.documentType.isEmpty()) {
            QString name = identity.documentType;
            for (const identity_rules::DocumentType& type : identity_rules::documentTypes())
                if (type.type == identity.documentType)
                    name = type.name;
            record->insert(QStringLiteral("idType"), name);
            record->insert(QStringLiteral("idNumber"), identity.documentNo);
        }
    }
    if (desk.beneficiaryNeedsFix(userId, kind))
        return HttpResponse::envelope(*record, 1002, QStringLiteral("Please correct the account the money is paid to"));
    return HttpResponse::envelope(*record);
}

// Whether the code is one the signed-in user asked for, for their own registered mobile:
// a payout account is only saved on a code that reached the account holder's phone (not a
// phone typed into the form, and not a code sent for a sign-in). A valid code is used up.
// Wrong codes slow down the source that sends them (`checks`), as every code check does.
std::optional<HttpResponse> withdrawCodeRefusal(SignInThrottle& checks, UserStore& users, const HttpRequest& request,
                                                const QString& userId, const QString& code) {
    const std::optional<UserStore::User> user = users.findById(userId);
    const QString mobile = user ? user->mobile : QString();
    if (mobile.isEmpty())
        return HttpResponse::failure(broker_terms::kBadRequest,
                                     QStringLiteral("Add a mobile number to your account to receive the code"));
    if (code.isEmpty() || users.codeOwner(mobile) != userId)
        return HttpResponse::failure(broker_terms::kBadRequest, QStringLiteral("The verification code is wrong"));
    qint64 waitMs = 0;
    const UserStore::CodeResult checked = users.checkCode(mobile, code, checks, requestSource(request), &waitMs);
    if (checked == UserStore::CodeResult::Slowed)
        return HttpResponse::failure(broker_terms::kBadRequest, QStringLiteral("Too many wrong codes. Please try again in %1 seconds")
                                                                    .arg((waitMs + 999) / 1000));
    if (checked != UserStore::CodeResult::Valid)
        return HttpResponse::failure(broker_terms::kBadRequest, QStringLiteral("The verification code is wrong"));
    if (!users.consumeCode(mobile))
        return HttpResponse::failure(500, QStringLiteral("Please try again later"));
    return std::nullopt;
}

const char* const kEpayAlwaysKeys[] = {"address", "bankId", "cardBank", "city", "email", "firstname",
                                       "lastname", "phone", "gender", "locationId", "cardNumber"};
const char* const kEpayOptionalKeys[] = {"branchName", "branchCode", "birthdayDate", "issueDate", "expireDate",
                                         "middlename", "postcode", "state", "cpf", "accountType", "accountTypeDesc"};

HttpResponse withdrawSaveEpay(WithdrawDesk& desk, TradingAccounts& accounts, IdentityStore& identities, SignInThrottle& checks,
                              HttpRequest& request, bool update) {
    const QString userId = ApiEnvelope::userId(request);
    const std::optional<QJsonObject> stored = desk.beneficiary(userId, QStringLiteral("EPAY"));
    if (update != stored.has_value())
        return HttpResponse::failure(broker_terms::kBadRequest, update ? QStringLiteral("There is no account to change")
                                                                       : QStringLiteral("An account is already on file"));
    QJsonObject record = stored.value_or(QJsonObject());
    for (const char* key : kEpayAlwaysKeys)
        record.insert(QLatin1String(key), trade_requests::param(request, key));
    for (const char* key : kEpayOptionalKeys) {
        const QString value = trade_requests::param(request, key);
        if (!value.isNull())
            record.insert(QLatin1String(key), value);
    }
    for (const char* key : {"firstname", "lastname", "cardNumber", "cardBank", "phone"})
        if (record.value(QLatin1String(key)).toString().trimmed().isEmpty())
            return HttpResponse::failure(broker_terms::kBadRequest, QStringLiteral("%1 is required").arg(QLatin1String(key)));
    // A gender the user did not give stays unknown; only the two values are taken.
    const QString gender = record.value(QStringLiteral("gender")).toString();
    if (gender.isEmpty())
        record.remove(QStringLiteral("gender"));
    else if (gender != QLatin1String("MALE") && gender != QLatin1String("FEMALE"))
        return HttpResponse::failure(broker_terms::kBadRequest, QStringLiteral("gender must be MALE or FEMALE"));
    // The holder is the user: a date of birth the account names is the one the user's identity
    // gives, where the identity gives one.
    const QString birthday = record.value(QStringLiteral("birthdayDate")).toString();
    if (!birthday.isEmpty())
        if (const std::optional<IdentityStore::Submission> identity = identities.submission(userId);
            identity && !identity->birthday.isEmpty() && identity->birthday != birthday)
            return HttpResponse::failure(broker_terms::kBadRequest,
                                         QStringLiteral("birthdayDate: Not the date of birth on your identity"));
    if (auto refused = withdrawCodeRefusal(checks, accounts.users(), request, userId, trade_requests::param(request, "verifyCode")))
        return *refused;
    record.insert(QStringLiteral("idField"), 1);
    if (!desk.saveBeneficiary(userId, QStringLiteral("EPAY"), record))
        return HttpResponse::failure(500, QStringLiteral("The account could not be saved"));
    return HttpResponse::envelope(QJsonValue::Null);
}

HttpResponse withdrawSaveZota(WithdrawDesk& desk, TradingAccounts& accounts, SignInThrottle& checks, HttpRequest& request,
                              bool update) {
    const QString userId = ApiEnvelope::userId(request);
    const std::optional<QJsonObject> stored = desk.beneficiary(userId, QStringLiteral("ZOTA"));
    if (update != stored.has_value())
        return HttpResponse::failure(broker_terms::kBadRequest, update ? QStringLiteral("There is no account to change")
                                                                       : QStringLiteral("An account is already on file"));
    const WithdrawBank* bank = withdrawBank(trade_requests::param(request, "bankId"));
    const QString number = trade_requests::param(request, "bankAccountNumber").trimmed();
    if (!bank || number.isEmpty())
        return HttpResponse::failure(broker_terms::kBadRequest, QStringLiteral("Choose a bank and enter the account number"));
    const QString region = desk.regionOf(userId);
    const QString katakana = trade_requests::param(request, "nameInKatakana");
    const QString type = trade_requests::param(request, "bankAccountType");
    const QString branch = trade_requests::param(request, "bankBranch");
    const QString routing = trade_requests::param(request, "bankRoutingNumber");
    if (region == QLatin1String("JP") && (katakana.isEmpty() || type.isEmpty() || branch.isEmpty()))
        return HttpResponse::failure(broker_terms::kBadRequest,
                                     QStringLiteral("The name in katakana, account type and branch are required"));
    if (region == QLatin1String("IN") && routing.isEmpty())
        return HttpResponse::failure(broker_terms::kBadRequest, QStringLiteral("The IFSC code is required"));
    if (auto refused = withdrawCodeRefusal(checks, accounts.users(), request, userId, trade_requests::param(request, "verifyCode")))
        return *refused;
    QJsonObject record = stored.value_or(QJsonObject());
    const std::optional<UserStore::User> user = accounts.users().findById(userId);
    if (!record.contains(QStringLiteral("name")))
        record.insert(QStringLiteral("name"), user ? user->nickname : QString());
    record.insert(QStringLiteral("bankId"), QString::fromLatin1(bank->id).toLongLong());
    record.insert(QStringLiteral("bankName"), QString::fromLatin1(bank->name));
    record.insert(QStringLiteral("bankAccountNumber"), number);
    for (const auto& [key, value] : {std::pair{QStringLiteral("nameInKatakana"), katakana},
                                     std::pair{QStringLiteral("bankAccountType"), type},
                                     std::pair{QStringLiteral("bankBranch"), branch},
                                     std::pair{QStringLiteral("bankRoutingNumber"), routing}})
        if (!value.isNull())
            record.insert(key, value);
    for (const QJsonValue& entry : withdrawAccountTypes())
        if (entry.toObject().value(QStringLiteral("accountType")).toString() == type)
            record.insert(QStringLiteral("bankAccountTypeDesc"), entry.toObject().value(QStringLiteral("accountTypeDesc")));
    if (!desk.saveBeneficiary(userId, QStringLiteral("ZOTA"), record))
        return HttpResponse::failure(500, QStringLiteral("The account could not be saved"));
    return HttpResponse::envelope(QJsonValue::Null);
}

QJsonObject withdrawPageInfo(const WithdrawChannel& channel, const QString& risk) {
    const bool hasRisk = ExactDecimal::parse(risk).value_or(ExactDecimal()).sign() > 0;
    return QJsonObject{
        {QStringLiteral("bottomLimit"), channel.bottom.toString()},
        {QStringLiteral("topLimit"), channel.top.toString()},
        {QStringLiteral("withdrawAmountDesc"),
         QStringLiteral("Each withdrawal from %1 to %2 USD").arg(channel.bottom.toString(), channel.top.toString())},
        {QStringLiteral("riskAmount"), risk},
        {QStringLiteral("riskAmountDescTitle"), QStringLiteral("Cash bonus")},
        {QStringLiteral("riskAmountDescContent"),
         QStringLiteral("A cash bonus can be traded with but not withdrawn. Withdrawing part of your funds removes"
                        " part of the bonus.")},
        {QStringLiteral("bonusLossFactor"), QLatin1String(WithdrawDesk::kBonusLossFactor)},
        {QStringLiteral("bonusLossDesc"), QStringLiteral("This withdrawal removes {amount} USD of cash bonus")},
        {QStringLiteral("bonusLossClosePositionDesc"), QStringLiteral("Closing positions removes {amount} USD")},
        {QStringLiteral("bonusLossReason"),
         QStringLiteral("A tenth of every withdrawal is taken off your cash bonus, at most the bonus you hold.")},
        {QStringLiteral("cashBonusUseRuleTips"),
         hasRisk ? QStringLiteral("Your cash bonus cannot be withdrawn") : QString()},
        {QStringLiteral("extraPrompt"),
         QStringLiteral("1. Withdrawals are reviewed within 1-3 working days.\n2. The amount is held from your"
                        " balance until the withdrawal is paid out or returned.\n3. You can undo a withdrawal while"
                        " it is under review.")},
        {QStringLiteral("fee"), channel.freeOfCharge ? QStringLiteral("0") : channel.feeRate.toString()}};
}

void registerWithdrawEndpoints(SandboxServer& server, WithdrawDesk* desk) {
    HttpRouter& api = server.api();
    TradingAccounts* accounts = &server.tradingAccounts();
    auto identities = std::make_shared<IdentityStore>(server.database());
    SignInThrottle* checks = &server.codeChecks();
    const quint16 port = server.port();
    api.get(QStringLiteral("/pay/withdraw/common/channel"), ApiEnvelope::signedIn([desk, port](HttpRequest& request) {
                const QString base = requestBaseUrl(request, port);
                QJsonArray list;
                for (const WithdrawChannel& channel : desk->channels()) {
                    QJsonObject json = WithdrawDesk::channelJson(channel);
                    // Each channel's icon shows where the money goes: a bank, a card, a wallet.
                    const QString name = channel.name.toLower();
                    const QString kind = name.contains(QLatin1String("bank"))   ? QStringLiteral("bank")
                                         : name.contains(QLatin1String("card")) ? QStringLiteral("card")
                                                                                : QStringLiteral("wallet");
                    json.insert(QStringLiteral("icon"), base + QStringLiteral("/assets/menu/channel_") + kind + QStringLiteral(".png"));
                    list.append(json);
                }
                return HttpResponse::envelope(list);
            }));
    api.get(QStringLiteral("/pay/withdraw/common/pageInfo"), ApiEnvelope::signedIn([desk](HttpRequest& request) {
                const std::optional<WithdrawChannel> channel = desk->channel(withdrawId(request, "channelId").value_or(0));
                if (!channel || !channel->enabled)
                    return HttpResponse::failure(broker_terms::kBadRequest,
                                                 QStringLiteral("This withdrawal channel is not available"));
                const TradeOutcome<QString> risk =
                    desk->riskAmountOf(ApiEnvelope::userId(request), trade_requests::param(request, "accountId"));
                if (!risk.ok())
                    return trade_requests::refused(risk.refusal());
                return HttpResponse::envelope(withdrawPageInfo(*channel, risk.value()));
            }));
    api.get(QStringLiteral("/pay/withdraw/common/withdrawFeeInfo"), ApiEnvelope::signedIn([desk](HttpRequest& request) {
                const std::optional<WithdrawChannel> channel = desk->channel(withdrawId(request, "channelId").value_or(0));
                if (!channel || channel->type != trade_requests::param(request, "type"))
                    return HttpResponse::failure(broker_terms::kBadRequest,
                                                 QStringLiteral("This withdrawal channel is not available"));
                return HttpResponse::envelope(QJsonObject{{QStringLiteral("feeRate"), channel->feeRate.toString()},
                                                          {QStringLiteral("fee"), channel->fee.toString()},
                                                          {QStringLiteral("minFee"), channel->minFee.toString()},
                                                          {QStringLiteral("freeOfCharge"), channel->freeOfCharge}});
            }));
    api.get(QStringLiteral("/pay/withdraw/user/check"), ApiEnvelope::signedIn([desk, accounts](HttpRequest& request) {
                return withdrawCheckAnswer(*desk, *accounts, ApiEnvelope::userId(request), QStringLiteral("EPAY"));
            }));
    api.get(QStringLiteral("/pay/withdraw/zota/account/check"), ApiEnvelope::signedIn([desk, accounts](HttpRequest& request) {
                return withdrawCheckAnswer(*desk, *accounts, ApiEnvelope::userId(request), QStringLiteral("ZOTA"));
            }));
    for (const bool update : {false, true}) {
        api.post(update ? QStringLiteral("/pay/withdraw/user/update") : QStringLiteral("/pay/withdraw/user/add"),
                 ApiEnvelope::signedIn([desk, accounts, identities, checks, update](HttpRequest& request) {
                     return withdrawSaveEpay(*desk, *accounts, *identities, *checks, request, update);
                 }));
        api.post(update ? QStringLiteral("/pay/withdraw/zota/account/update")
                        : QStringLiteral("/pay/withdraw/zota/account/add"),
                 ApiEnvelope::signedIn([desk, accounts, checks, update](HttpRequest& request) {
                     return withdrawSaveZota(*desk, *accounts, *checks, request, update);
                 }));
    }
    for (const char* path : {"/pay/withdraw/user/accountType", "/pay/withdraw/zota/account/accountType"})
        api.get(QLatin1String(path),
                ApiEnvelope::signedIn([](HttpRequest&) { return HttpResponse::envelope(withdrawAccountTypes()); }));
    api.get(QStringLiteral("/pay/withdraw/banks"), ApiEnvelope::signedIn([desk](HttpRequest& request) {
                const QString region = desk->regionOf(ApiEnvelope::userId(request));
                QJsonArray list;
                for (const WithdrawBank* bank : withdrawBanksOf(region))
                    list.append(QJsonObject{{QStringLiteral("bankId"), QLatin1String(bank->id)},
                                            {QStringLiteral("bankName"), QLatin1String(bank->name)},
                                            {QStringLiteral("countryCode"), region},
                                            {QStringLiteral("locationId"), QStringLiteral("L") + QLatin1String(bank->id)}});
                return HttpResponse::envelope(list);
            }));
    api.get(QStringLiteral("/pay/bank/list"), ApiEnvelope::signedIn([desk](HttpRequest& request) {
                if (trade_requests::param(request, "channel") != QLatin1String("ZOTA")
                    || trade_requests::param(request, "operationType") != QLatin1String("WITHDRAW"))
                    return HttpResponse::failure(broker_terms::kBadRequest,
                                                 QStringLiteral("channel must be ZOTA and operationType WITHDRAW"));
                QJsonArray list;
                for (const WithdrawBank* bank : withdrawBanksOf(desk->regionOf(ApiEnvelope::userId(request))))
                    list.append(QJsonObject{{QStringLiteral("id"), QLatin1String(bank->id)},
                                            {QStringLiteral("name"), QLatin1String(bank->name)}});
                return HttpResponse::envelope(list);
            }));
    api.get(QStringLiteral("/pay/withdraw/common/calcOrder"), ApiEnvelope::signedIn([desk](HttpRequest& request) {
                const TradeOutcome<WithdrawOrder> preview =
                    desk->preview(ApiEnvelope::userId(request), withdrawId(request, "channelId").value_or(0),
                                  trade_requests::param(request, "money"));
                if (!preview.ok())
                    return trade_requests::refused(preview.refusal());
                const WithdrawOrder& o = preview.value();
                return HttpResponse::envelope(
                    QJsonObject{{QStringLiteral("withdrawMoney"), o.money.toString(2)},
                                {QStringLiteral("fee"), o.fee.toString()},
                                {QStringLiteral("withdrawActualMoney"), o.actualMoney.toString()},
                                {QStringLiteral("exchangeRate"), o.rate.toString()},
                                {QStringLiteral("exchangeRateMoney"), o.receiveMoney.toString(2)},
                                {QStringLiteral("receiveMoney"), o.receiveMoney.toString(2)},
                                {QStringLiteral("receiveCurrency"), o.receiveCurrency},
                                {QStringLiteral("cardBank"), o.bankName},
                                {QStringLiteral("cardNo"), o.cardNo},
                                {QStringLiteral("lossCashBonus"), o.lossCashBonus.toString(2)}});
            }));
    api.post(QStringLiteral("/pay/withdraw/common"), ApiEnvelope::signedIn([desk](HttpRequest& request) {
                 const TradeOutcome<WithdrawOrder> made =
                     desk->request(ApiEnvelope::userId(request), trade_requests::param(request, "accountId"),
                                   withdrawId(request, "channelId").value_or(0), trade_requests::param(request, "money"));
                 if (!made.ok())
                     return trade_requests::refused(made.refusal());
                 return HttpResponse::envelope(made.value().withdrawNo);
             }));
    api.get(QStringLiteral("/pay/withdraw/common/records"), ApiEnvelope::signedIn([desk](HttpRequest& request) {
                bool numberOk = true;
                bool sizeOk = true;
                const QString numberText = trade_requests::param(request, "pageNum");
                const QString sizeText = trade_requests::param(request, "pageSize");
                const int number = numberText.isEmpty() ? 1 : numberText.toInt(&numberOk);
                const int size = sizeText.isEmpty() ? 20 : sizeText.toInt(&sizeOk);
                if (!numberOk || !sizeOk || number < 1 || size < 1 || size > kWithdrawLargestPage)
                    return HttpResponse::failure(broker_terms::kBadRequest,
                                                 QStringLiteral("pageNum and pageSize must be pages"));
                const QList<WithdrawOrder> rows =
                    desk->ordersOf(ApiEnvelope::userId(request), (number - 1) * size, size + 1);
                QJsonArray list;
                for (qsizetype i = 0; i < rows.size() && i < size; ++i)
                    list.append(WithdrawDesk::orderJson(rows.at(i)));
                return HttpResponse::envelope(
                    QJsonObject{{QStringLiteral("list"), list}, {QStringLiteral("haveNext"), rows.size() > size}});
            }));
    api.get(QStringLiteral("/pay/withdraw/common/detail"), ApiEnvelope::signedIn([desk](HttpRequest& request) {
                const std::optional<WithdrawOrder> order = desk->order(trade_requests::param(request, "withdrawNo"));
                if (!order || order->userId != ApiEnvelope::userId(request))
                    return HttpResponse::failure(broker_terms::kOrderNotFound,
                                                 QStringLiteral("There is no such withdrawal"));
                return HttpResponse::envelope(WithdrawDesk::orderJson(*order));
            }));
    api.put(QStringLiteral("/pay/withdraw/common/cancel"), ApiEnvelope::signedIn([desk](HttpRequest& request) {
                const TradeOutcome<WithdrawOrder> cancelled =
                    desk->cancel(ApiEnvelope::userId(request), trade_requests::param(request, "withdrawNo"));
                return cancelled.ok() ? HttpResponse::envelope(QJsonValue::Null)
                                      : trade_requests::refused(cancelled.refusal());
            }));
    api.get(QStringLiteral("/pay/withdraw/risk"), ApiEnvelope::signedIn([desk](HttpRequest& request) {
                const TradeOutcome<QString> risk =
                    desk->riskAmountOf(ApiEnvelope::userId(request), trade_requests::param(request, "accountId"));
                if (!risk.ok())
                    return trade_requests::refused(risk.refusal());
                return HttpResponse::envelope(QJsonObject{{QStringLiteral("riskAmount"), risk.value()}});
            }));
}

void registerWithdrawControl(SandboxServer& server, WithdrawDesk* desk) {
    HttpRouter& control = server.control();
    const QString prefix = SandboxServer::kControlPrefix + QStringLiteral("withdraw/");
    control.post(prefix + QStringLiteral("review"), [desk](HttpRequest& request) {
        ControlArgs args(request);
        const std::optional<WithdrawStatus> status = withdrawStatuses().of(args.text(QStringLiteral("status")));
        if (!status)
            return HttpResponse::failure(broker_terms::kBadRequest,
                                         QStringLiteral("status must be PROCESSING, SUCCESS, REFUNDED or CANCEL"));
        const TradeOutcome<WithdrawOrder> reviewed =
            desk->review(args.text(QStringLiteral("withdrawNo")), *status, args.text(QStringLiteral("reason")));
        return reviewed.ok() ? HttpResponse::envelope(WithdrawDesk::orderJson(reviewed.value()))
                             : HttpResponse::failure(reviewed.refusal().code, reviewed.refusal().message);
    });
    control.post(prefix + QStringLiteral("beneficiary"), [desk](HttpRequest& request) {
        ControlArgs args(request);
        if (!desk->markBeneficiary(args.text(QStringLiteral("userId")), args.text(QStringLiteral("kind")),
                                   args.flag(QStringLiteral("needsFix"), true)))
            return HttpResponse::failure(broker_terms::kBadRequest, QStringLiteral("The user has no such account"));
        return HttpResponse::envelope(QJsonValue::Null);
    });
    control.post(prefix + QStringLiteral("channel"), [desk](HttpRequest& request) {
        ControlArgs args(request);
        std::optional<WithdrawChannel> channel = desk->channel(args.number(QStringLiteral("id"), 0, 0, 1000000));
        if (!channel)
            return HttpResponse::failure(broker_terms::kBadRequest, QStringLiteral("id must name a channel"));
        channel->enabled = args.flag(QStringLiteral("enabled"), channel->enabled);
        channel->freeOfCharge = args.flag(QStringLiteral("freeOfCharge"), channel->freeOfCharge);
        for (const auto& [key, field] : {std::pair{QStringLiteral("bottom"), &channel->bottom},
                                         std::pair{QStringLiteral("top"), &channel->top},
                                         std::pair{QStringLiteral("feeRate"), &channel->feeRate},
                                         std::pair{QStringLiteral("fee"), &channel->fee},
                                         std::pair{QStringLiteral("minFee"), &channel->minFee}}) {
            if (!args.has(key))
                continue;
            const std::optional<ExactDecimal> value = ExactDecimal::parse(args.text(key));
            if (!value)
                return HttpResponse::failure(broker_terms::kBadRequest, key + QStringLiteral(" must be a decimal number"));
            *field = *value;
        }
        if (!desk->saveChannel(*channel))
            return HttpResponse::failure(500, QStringLiteral("The channel could not be changed"));
        return HttpResponse::envelope(WithdrawDesk::channelJson(*channel));
    });
    // A cash bonus on a live account, which cannot be withdrawn.
    TradingAccounts* accounts = &server.tradingAccounts();
    control.post(prefix + QStringLiteral("cashBonus"), [accounts](HttpRequest& request) {
        ControlArgs args(request);
        const std::optional<TradeAccount> account = accounts->byId(args.text(QStringLiteral("accountId")));
        if (!account)
            return HttpResponse::failure(broker_terms::kBadRequest, QStringLiteral("Unknown account"));
        const TradeOutcome<TradeAccount> changed =
            accounts->bookCredit(*account, args.text(QStringLiteral("amount")), args.text(QStringLiteral("desc")));
        return changed.ok() ? HttpResponse::envelope(QJsonObject{{QStringLiteral("credit"), changed.value().credit.toString(2)}})
                            : trade_requests::refused(changed.refusal());
    });
    control.get(prefix + QStringLiteral("orders"), [desk](HttpRequest& request) {
        ControlArgs args(request);
        QJsonArray list;
        for (const WithdrawOrder& order : desk->ordersOf(args.text(QStringLiteral("userId")), 0, 1000))
            list.append(WithdrawDesk::orderJson(order));
        return HttpResponse::envelope(list);
    });
}

} // namespace

void registerWithdrawApi(SandboxServer& server) {
    // Lives as long as the server.
    auto* desk = new WithdrawDesk(server.database(), server.tradingAccounts());
    QObject::connect(&server, &QObject::destroyed, [desk] { delete desk; });
    registerWithdrawEndpoints(server, desk);
    registerWithdrawControl(server, desk);
}

} // namespace sandbox
