/*
 * Answers the welcome-bonus query by joining offer amounts with flags worked out afresh on every
 * request. The handler takes the user id from the request, scans that user's accounts and orders
 * in the trade store, and reads the identity status separately. The code only reads, so the flags
 * change when the trading or identity records do.
 */
#include "sandbox/endpoints/api/ActivityApi.h"

#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/ApiEnvelope.h"
#include "sandbox/desks/bonus/WelcomeRewards.h"
#include "sandbox/desks/trade/BrokerTerms.h"
#include "sandbox/desks/trade/TradeStore.h"
#include "sandbox/desks/trade/TradingAccounts.h"

#include <QJsonObject>

namespace sandbox {
namespace {

// How far back the records are read for the progress flags.
constexpr int kActivityRecordLimit = 1000;

// The all-false defaults double as the answer for a signed-out caller, so a new flag must also
// mean "not done" when false.
struct WelcomeProgress {
    bool liveAccount = false;
    bool liveOpenPosition = false;
    bool firstDeposit = false;
};

WelcomeProgress welcomeProgressOf(TradingAccounts& accounts, const QString& userId) {
    WelcomeProgress progress;
    TradeStore& store = accounts.engine().store();
    for (const TradeAccount& account : accounts.of(userId)) {
        // Demo accounts are skipped before any flag is set; a user who has only those keeps
        // liveAccount and liveOpenPosition false.
        if (account.isDemo())
            continue;
        progress.liveAccount = true;
        if (!store.ordersOf(account.id, OrderStatus::Open).isEmpty())
            progress.liveOpenPosition = true;
        // A position that has since been closed still counts, so ended orders are searched too. An
        // ended order whose openTime is 0 does not set the flag. The record limit applies to each
        // account separately.
        for (const TradeOrder& ended : store.endedOrdersOf(account.id, kActivityRecordLimit))
            if (ended.openTime > 0)
                progress.liveOpenPosition = true;
    }
    // The deposit is looked up by user, not by account, hence outside the loop.
    progress.firstDeposit = store.hasLiveDeposit(userId);
    return progress;
}

} // namespace

void registerActivityApi(SandboxServer& server) {
    TradingAccounts* accounts = &server.tradingAccounts();
    // Signed out, the offer is answered with no progress: the register step quotes it.
    server.api().get(QStringLiteral("/activity/welcome/bonusInfo"), [accounts](HttpRequest& request) {
        const QString userId = ApiEnvelope::userId(request);
        const WelcomeProgress progress = userId.isEmpty() ? WelcomeProgress{} : welcomeProgressOf(*accounts, userId);
        // The empty-id test comes first and short-circuits, so no identity is looked up for a
        // signed-out caller.
        const bool kyc = !userId.isEmpty()
                         && accounts->engine().store().identity(userId).status == IdentityCheck::Approved;
        return HttpResponse::envelope(QJsonObject{
            {QStringLiteral("firstDepositMaxCashBonus"), QStringLiteral("500")},
            {QStringLiteral("openAccountCashBonus"), QLatin1String(broker_terms::kOpenAccountCashBonus)},
            {QStringLiteral("openAccountCashBack"), QStringLiteral("10")},
            {QStringLiteral("totalWelcomeBonus"), welcome_rewards::total().toString(2)},
            {QStringLiteral("kycCashBonus"), QLatin1String(broker_terms::kKycCashBonus)},
            {QStringLiteral("lossMoneyCashBonus"), QStringLiteral("50")},
            {QStringLiteral("demoBonus"), QLatin1String(broker_terms::kDemoBalance)},
            {QStringLiteral("limitedTimeDepositMaxCashBonus"), QStringLiteral("0")},
            {QStringLiteral("limitedTimeDepositLeftCashBonus"), QStringLiteral("0")},
            {QStringLiteral("registerVoucherBonus"), QString::fromLatin1(welcome_rewards::kRegisterCashback)},
            {QStringLiteral("registerVoucherExpireTime"), 0},
            {QStringLiteral("bindMobileOrEmailBonus"), QString::fromLatin1(welcome_rewards::kBindAccount)},
            {QStringLiteral("finishFirstDeposit"), progress.firstDeposit},
            {QStringLiteral("kyc"), kyc},
            {QStringLiteral("liveOpenPosition"), progress.liveOpenPosition},
            {QStringLiteral("openLiveAccount"), progress.liveAccount},
        });
    });
}

} // namespace sandbox
