#pragma once

#include "sandbox/desks/trade/ExactDecimal.h"
#include "sandbox/storage/StatusTexts.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace sandbox {

// The payment provider's records as the pay store keeps them. Amounts are USD unless a
// record says otherwise; percentages are percent of the amount.

// A way to pay money in. `type` is what the channel is ("CREDITCARD", "REMITTANCE",
// "USDT", or empty for a payment web page); `openType` how the app hands the payment off
// ("CREDITCARD", "REMITTANCE", "USDT", "H5" in the app, "H5_EXTERNAL" in the browser).
// The networks of a USDT channel are channels whose parent it is.
struct PayChannel {
    qint64 id = 0;
    qint64 parentId = 0;
    int position = 0;
    QString name;
    QString icon; // a path on the web domain
    QString type;
    QString openType;
    QString remark;
    QString tag;
    ExactDecimal commission;
    ExactDecimal limitMin;
    ExactDecimal limitMax; // 0: no upper limit
    QString currency;      // what the payer pays in
    ExactDecimal rate;     // units of the currency per USD
    int digits = 2;        // fraction digits of amounts in the currency
    QStringList regions;   // device regions it is offered in; empty: everywhere
    ExactDecimal rewardCashback;
    ExactDecimal rewardCashbonus;
    qint64 cashbackDeadline = 0; // ms since 1970; 0: no deadline
    qint64 cashbonusDeadline = 0;
    QString showPeriod;
    QJsonObject amountList; // preset amounts as the app reads them; empty: none
    bool enabled = true;

    bool offeredIn(const QString& region) const { return regions.isEmpty() || regions.contains(region); }
    bool opensWebPage() const { return openType == QLatin1String("H5") || openType == QLatin1String("H5_EXTERNAL"); }
    // Whether the amount lies within the channel's limits (both inclusive).
    bool takes(const ExactDecimal& amount) const;
};

// Where a deposit stands. Stored and sent as the app's pay codes: "ORDER" (made, not
// paid), "WAIT" (transfer reported, under review), "VERIFY_PASS", "PROCESSING", "SUCCESS"
// (credited), "FAIL", "CANCEL", "TIMEOUT".
enum class DepositStatus { Order, Wait, VerifyPass, Processing, Success, Fail, Cancel, Timeout };
const StatusTexts<DepositStatus>& depositStatuses();

// One deposit.
struct DepositOrder {
    qint64 id = 0;
    QString orderNo;
    QString userId;
    qint64 accountId = 0; // the live trading account it is credited to
    qint64 channelId = 0;
    QString kind;        // "H5", "REMITTANCE", "USDT", "CREDITCARD"
    ExactDecimal amount; // credited on success
    ExactDecimal fee;    // paid on top by the payer
    QString currency;
    ExactDecimal rate;
    int digits = 2;
    DepositStatus status = DepositStatus::Order;
    QString pageToken; // the payment web page's key to this order
    qint64 createdTime = 0;
    qint64 updatedTime = 0;
    ExactDecimal cashback; // credited with the deposit
    ExactDecimal cashBonus;
    QString activity; // "FIRST" or "LIMITED" when the deposit earned an activity's bonus
    QString payerName;
    QString payerCardNo;
    QString actualMoney;
    QString voucher;
    QString remark;
    QString transferTime;
    QString address;     // USDT: the wallet the coins go to
    QString txId;        // USDT proof: the transaction id
    QString fromAddress; // USDT proof: the sending wallet

    ExactDecimal total() const { return amount + fee; }
    // How long the payer has to pay an order that waits for a transfer, from its making.
    static constexpr qint64 kPayWithinMs = 2LL * 3600 * 1000;
    // The total in the paying currency, rounded to its digits.
    QString paidText() const;
    bool isOpen() const;
};

// A card saved for a user. The number is kept only masked (the first six and the last
// four digits); the security code is never kept.
struct SavedCard {
    qint64 id = 0;
    QString userId;
    QString maskedNo;
    QString issuer;
    QString firstName;
    QString lastName;
    QString expiryYear;
    QString expiryMonth;
    qint64 createdTime = 0;
};

// A bonus tier of a deposit activity: depositing at least `money` earns `cashBonus`.
struct DepositTier {
    QString id;
    ExactDecimal money;
    ExactDecimal cashback; // shown on the tier; the bonus itself is amount x factor
    ExactDecimal cashBonus;
    QString cashPercent;
};

// A deposit activity: "FIRST" runs for users who have not deposited yet, "LIMITED" from
// its start to its end with a cap on the cash bonus one user collects.
struct DepositActivity {
    QString kind;
    bool enabled = false;
    QString title;
    QString description;
    QStringList rule;
    QString bonusTag;
    ExactDecimal factor;      // bonus per unit of deposit
    QList<DepositTier> tiers; // ascending money
    ExactDecimal cap;
    qint64 startTime = 0;
    qint64 endTime = 0;
    qint64 extraCashbackEnd = 0; // first deposit: the end of the extra cash-back period

    bool runsAt(qint64 nowMs) const;
};

// What a credited deposit earns: the activity's bonus and cash bonus (the tier reached,
// capped for a limited-time activity) and the channel's running rewards on top.
struct DepositRewards {
    ExactDecimal cashback;
    ExactDecimal cashBonus;
    QString activity;
};

// `acquired` is the cash bonus the user has already collected in a limited-time
// activity. Each figure is rounded to cents and never below zero.
DepositRewards depositRewards(const ExactDecimal& amount, const std::optional<DepositActivity>& activity,
                              const ExactDecimal& acquired, const PayChannel& channel, qint64 nowMs);

} // namespace sandbox
