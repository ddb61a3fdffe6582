#pragma once

#include "sandbox/desks/trade/ExactDecimal.h"
#include "sandbox/desks/trade/TradingEngine.h"
#include "sandbox/storage/StatusTexts.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

namespace sandbox {

class SandboxDatabase;
class TradingAccounts;
struct TradeAccount;

// One withdrawal channel of the payment provider, with its fee terms.
struct WithdrawChannel {
    qint64 id = 0;
    QString type; // "EPAY" or "ZOTA"
    QString name;
    QString remark;
    QString tag;
    ExactDecimal bottom;
    ExactDecimal top;
    ExactDecimal feeRate; // percent of the amount
    ExactDecimal fee;     // fixed part
    ExactDecimal minFee;
    bool freeOfCharge = false;
    bool enabled = true;
    QString receiveCurrency;
    ExactDecimal rate; // USD to the receiving currency
};

// Where a withdrawal stands, stored and sent as "WAIT" (under review), "PROCESSING"
// (approved, paying out), "SUCCESS" (paid out), "REFUNDED" (rejected, money returned),
// "CANCEL" (undone by the user, money returned).
enum class WithdrawStatus { Wait, Processing, Success, Refunded, Cancel };
const StatusTexts<WithdrawStatus>& withdrawStatuses();

// One withdrawal as the desk keeps it.
struct WithdrawOrder {
    qint64 id = 0;
    QString withdrawNo;
    QString userId;
    qint64 accountId = 0;
    qint64 channelId = 0;
    QString channelType;
    ExactDecimal money;
    ExactDecimal fee;
    ExactDecimal actualMoney;
    ExactDecimal rate;
    ExactDecimal receiveMoney;
    QString receiveCurrency;
    QString bankName;
    QString cardNo;
    WithdrawStatus status = WithdrawStatus::Wait;
    QString failReason;
    qint64 createdTime = 0;
    qint64 updatedTime = 0;
    qint64 arriveTime = 0;
    ExactDecimal lossCashBonus; // the cash bonus the withdrawal takes off the account

    bool isOpen() const { return status == WithdrawStatus::Wait || status == WithdrawStatus::Processing; }
    bool cancelAble() const { return status == WithdrawStatus::Wait; }
};

// The payment provider's withdrawal desk. A withdrawal takes its amount off the live
// account's balance at once, through the broker's ledger, in the same transaction that
// records it: the money is held, so no two requests can both spend the same free margin.
// An undo by the user (while still waiting) or a rejection returns it through the ledger
// once; an approval pays it out and moves no money (it already left the account). The
// account's cash bonus (its credit) is never withdrawn: what can be withdrawn is the free
// margin less the bonus, and each withdrawal takes a tenth of its amount off the bonus (at
// most the bonus held), booked with the hold and given back with a returned withdrawal.
// Beneficiaries (EPAY records and ZOTA bank accounts) are kept per user, channel kind and
// the user's region.
// Every withdrawal taken and every change of its status is told on the user's topic
// (TradingEngine::publishFundingChanged).
class WithdrawDesk {
public:
    WithdrawDesk(SandboxDatabase& database, TradingAccounts& accounts);

    SandboxDatabase& database() { return m_db; }

    QList<WithdrawChannel> channels();
    std::optional<WithdrawChannel> channel(qint64 id);
    [[nodiscard]] bool saveChannel(const WithdrawChannel& channel);

    // The fee of the channel for the amount: the percentage plus the fixed part, at least
    // the minimum; nothing for a free channel. Two decimals, rounded up to the cent.
    static ExactDecimal feeOf(const WithdrawChannel& channel, const ExactDecimal& amount);

    // The region the user's beneficiaries are kept under.
    QString regionOf(const QString& userId);

    // ---- beneficiaries ------------------------------------------------------------------
    // The stored record of the kind ("EPAY" or "ZOTA") in the user's region; none if none.
    std::optional<QJsonObject> beneficiary(const QString& userId, const QString& kind);
    // Whether the record needs correcting before it may be used.
    bool beneficiaryNeedsFix(const QString& userId, const QString& kind);
    [[nodiscard]] bool saveBeneficiary(const QString& userId, const QString& kind, const QJsonObject& record);
    [[nodiscard]] bool markBeneficiary(const QString& userId, const QString& kind, bool needsFix);

    // Whether the user has a credited deposit.
    bool hasDeposited(const QString& userId);

    // ---- withdrawals --------------------------------------------------------------------
    // The preview of a withdrawal: fee, actual amount, conversion and the beneficiary.
    TradeOutcome<WithdrawOrder> preview(const QString& userId, qint64 channelId, const QString& money);
    // Takes the withdrawal: refused (1003) for a user who has not deposited, (1001) without
    // a beneficiary, (400) for an amount that is not money, lies outside the channel's
    // limits or exceeds the live account's free margin.
    TradeOutcome<WithdrawOrder> request(const QString& userId, const QString& accountId, qint64 channelId,
                                        const QString& money);
    // The user's undo of a waiting withdrawal: returns the money once.
    TradeOutcome<WithdrawOrder> cancel(const QString& userId, const QString& withdrawNo);
    // The provider's decision: "PROCESSING", "SUCCESS" (paid out) or "FAIL" (money returned
    // once, with the reason).
    TradeOutcome<WithdrawOrder> review(const QString& withdrawNo, WithdrawStatus status, const QString& reason);

    std::optional<WithdrawOrder> order(const QString& withdrawNo);
    QList<WithdrawOrder> ordersOf(const QString& userId, int offset, int limit);

    // The share of a tenth of every withdrawal taken off the cash bonus.
    static constexpr const char* kBonusLossFactor = "0.1";
    // The cash bonus a withdrawal of `money` takes off: a tenth of it, to the cent, at most
    // the bonus held.
    static ExactDecimal bonusLossOf(const ExactDecimal& money, const ExactDecimal& cashBonus);

    // The amount of cash bonus that cannot be withdrawn from the user's account named (any
    // of the user's, refused otherwise), or from the user's live account when none is named
    // ("0.00" without one).
    TradeOutcome<QString> riskAmountOf(const QString& userId, const QString& accountId);

    static QJsonObject channelJson(const WithdrawChannel& channel);
    static QJsonObject orderJson(const WithdrawOrder& order);

private:
    bool updateOrder(const WithdrawOrder& order, WithdrawStatus fromStatus);

    SandboxDatabase& m_db;
    TradingAccounts& m_accounts;
};

} // namespace sandbox
