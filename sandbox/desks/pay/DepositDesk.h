#pragma once

#include "sandbox/desks/pay/PayStore.h"
#include "sandbox/desks/trade/TradingEngine.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

namespace sandbox {

class TradingAccounts;
struct TradeAccount;

// The payment provider's desk: it takes deposit orders for the user's live trading
// account, hands the payment web page its order, and settles an order once: a payment
// credits the amount and the rewards it earned to the account through the broker's
// ledger (one transaction with the order's change, one fund-flow row per sum) and then
// announces the arrival on the user's push channel; a failure only closes the order.
// However often, and however close together, an order's payment is reported, it is
// credited once.
// Every change of an order's status is told on the user's topic
// (TradingEngine::publishFundingChanged).
class DepositDesk : public QObject {
    Q_OBJECT
public:
    // Keeps its tables in the database; credits through the accounts' ledger.
    DepositDesk(SandboxDatabase& database, TradingAccounts& accounts, QObject* parent = nullptr);

    PayStore& store() { return m_store; }

    // The channels offered in the device region (top level, or the networks of one).
    QList<PayChannel> channelsFor(const QString& region, qint64 parentId);

    // A deposit of `amount` (USD text) through the channel into the user's live account
    // (`accountId` may name it; a demo account or none means the user's live account).
    // Refused for an unknown channel or one of another hand-off kind, an amount that is
    // not money above zero or lies outside the channel's limits, and a user without a
    // live account.
    TradeOutcome<DepositOrder> openOrder(const QString& userId, const QString& accountId, qint64 channelId,
                                         const QString& amount, const QString& kind, const QString& region);

    // Pays (success) or fails the order. Answers the order as it is afterwards; a refusal
    // when there is no such order. An order no longer open is left as it is.
    TradeOutcome<DepositOrder> settle(const QString& orderNo, bool success);

    // Cancels an unpaid remittance or USDT order (kind) of the user.
    TradeOutcome<DepositOrder> cancelOffline(const QString& userId, qint64 id, const QString& kind);
    // The payer's proof of a transfer for the user's remittance or USDT order (kind) of
    // that number (`proof.orderNo`): the order waits for the transfer to be checked.
    TradeOutcome<DepositOrder> reportTransfer(const QString& userId, const DepositOrder& proof, const QString& kind);
    // Moves an open order to a status short of settling it (under review, verified,
    // processing, expired, cancelled); success and failure settle it.
    TradeOutcome<DepositOrder> moveOrder(const QString& orderNo, DepositStatus status);

    // ---- cards ---------------------------------------------------------------------------
    // A card as the payer typed it: checked and charged or saved, never kept in the clear.
    struct CardInput {
        QString number;
        QString firstName;
        QString lastName;
        QString expiryYear;
        QString expiryMonth;
        QString securityCode;
        QString issuer;
    };
    // Refused for a number failing the Luhn check, an expiry in the past, an issuer not
    // in the list, a security code that is not 3 or 4 digits, or missing names.
    TradeOutcome<SavedCard> addCard(const QString& userId, const CardInput& card);
    // Charges a saved card of the user (cardId) or a typed card (saved too when asked) for
    // a deposit of `amount` through the card channel: the order is made and, the charge
    // going through, credited at once.
    TradeOutcome<DepositOrder> payByCard(const QString& userId, const QString& accountId, qint64 channelId,
                                         const QString& amount, const QString& region, qint64 cardId,
                                         const std::optional<CardInput>& typed, bool saveCard);
    static QJsonObject cardJson(const SavedCard& card);

    // The deposit activity running for the user now: the first-deposit bonus until the
    // first deposit is credited, else a running limited-time offer; none otherwise.
    std::optional<DepositActivity> activityFor(const QString& userId, qint64 nowMs);
    // The record the app shows for the activity ("/activity/deposit/info").
    QJsonObject activityJson(const DepositActivity& activity, const QString& userId, const QString& region,
                             const QString& webBase, qint64 nowMs);

    // ---- JSON of the app's pay endpoints ----------------------------------------------------
    static QJsonObject channelJson(const PayChannel& channel, const QString& webBase);
    // A remittance or USDT order also carries the fields its order page reads.
    static QJsonObject orderJson(const DepositOrder& order, const PayChannel* channel, qint64 nowMs = 0);
    // The link of the arrival push: "ovrin://qvx/deposit/arrived" with the rewards.
    static QString arrivalLink(const DepositOrder& order);

signals:
    // A deposit was credited; the push for the user's push channel.
    void credited(const QString& userId, const QJsonObject& push);

private:
    std::optional<TradeRefusal> cardRefusal(const CardInput& card);

    PayStore m_store;
    TradingAccounts& m_accounts;
};

} // namespace sandbox
