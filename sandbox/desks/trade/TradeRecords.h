#pragma once

#include "sandbox/desks/trade/ExactDecimal.h"
#include "sandbox/storage/StatusTexts.h"

#include <QString>
#include <optional>

namespace sandbox {

// The broker's records as the trade store keeps them. Money is in the account currency
// (USD); prices, lots and rates are exact decimals.

enum class AccountType { Demo, Live };
QString accountTypeText(AccountType type); // "DEMO", "LIVE"
std::optional<AccountType> accountTypeFromText(const QString& text);

struct TradeAccount {
    qint64 id = 0;
    QString userId;
    AccountType type = AccountType::Demo;
    QString groupId;      // the quote group whose prices the account trades at
    int leverage = 0;     // 1:N
    ExactDecimal balance;
    ExactDecimal credit;
    qint64 expireTime = 0; // demo accounts: ms since 1970; 0 none
    qint64 createdTime = 0;
    QString passwordHash;  // the MT5 password, as a salted slow hash
    qint64 lastPasswordMail = 0;
    qint64 lastReadDealId = 0;
    bool marginCallSent = false;

    // The identifier every request names the account by.
    QString accountId() const { return QString::number(id); }
    // The account's number on the MT5 trading server.
    QString mtId() const { return QString::number(id + 500000000LL); }
    bool isDemo() const { return type == AccountType::Demo; }
    bool isExpired(qint64 nowMs) const { return isDemo() && expireTime > 0 && expireTime <= nowMs; }
};

// Where an order stands, stored and sent as "PENDING", "OPEN", "CLOSED", "CANCELLED".
enum class OrderStatus { Pending, Open, Closed, Cancelled };
const StatusTexts<OrderStatus>& orderStatuses();

// How an order was placed: at the market, or pending at a price below ("limit" for a buy,
// "stop" for a sell) or above the market.
// Stored and sent as "MARKET", "BUY_LIMIT", "SELL_LIMIT", "BUY_STOP", "SELL_STOP".
enum class OrderKind { Market, BuyLimit, SellLimit, BuyStop, SellStop };
const StatusTexts<OrderKind>& orderKinds();
// Whether a pending order of the kind waits for the price to come down to it.
bool waitsBelowMarket(OrderKind kind);

// One order of an account from placing to its end: a pending order (status Pending) that
// fills into an open position (Open, keeping its id) or is cancelled, and a position that
// is closed, in parts or at once, until none of its volume is left (Closed).
struct TradeOrder {
    qint64 id = 0;
    qint64 accountId = 0;
    QString symbol;
    bool buy = true;
    OrderKind kind = OrderKind::Market;
    OrderStatus status = OrderStatus::Open;
    ExactDecimal volume;                      // lots held (pending: to open)
    std::optional<ExactDecimal> pendingPrice;
    std::optional<ExactDecimal> openPrice;
    std::optional<ExactDecimal> sl;
    std::optional<ExactDecimal> tp;
    qint64 placedTime = 0;
    qint64 openTime = 0;
    qint64 endTime = 0;
    QString endReason;
    // Fixed when the position opens: the margin currency's rate and the leverage its
    // margin is worked out with.
    ExactDecimal marginRate;
    int leverage = 0;
    ExactDecimal commissionPerLot;
    ExactDecimal storagePerLot;               // swaps booked so far, per lot
    std::optional<qint64> couponId;           // a position opened with a trading coupon
    QString voucherNo;
    ExactDecimal voucherValue;
    QString copyId;

    bool isVoucher() const { return couponId.has_value(); }
};

// A close of (a part of) a position.
struct TradeDeal {
    qint64 id = 0;
    qint64 accountId = 0;
    qint64 orderId = 0;
    QString symbol;
    bool buy = true;
    ExactDecimal volume;
    ExactDecimal openPrice;
    ExactDecimal closePrice;
    std::optional<ExactDecimal> sl;
    std::optional<ExactDecimal> tp;
    qint64 openTime = 0;
    qint64 closeTime = 0;
    QString closeType;   // "MANUAL", "SL", "TP", "STOP_OUT"
    QString closeReason;
    ExactDecimal profit;     // the trading result, in cents
    ExactDecimal storage;
    ExactDecimal commission;
    ExactDecimal margin;
    QString voucherNo;
};

// A movement of money on an account.
struct FundFlow {
    qint64 id = 0;
    qint64 accountId = 0;
    ExactDecimal amount;
    qint64 time = 0;
    QString type;
    QString desc;
};

// What the coupon list is sent for a coupon or a loss protection whose time ran out before
// it was used: it is kept as it was and only shown as timed out.
inline constexpr char kTimedOutText[] = "TIMEOUT";

// Where a trading coupon stands, stored and sent as "TO_USE", "USED".
enum class CouponStatus { ToUse, Used };
const StatusTexts<CouponStatus>& couponStatuses();

// A trading coupon of a user: it pays for opening one position.
struct TradeCoupon {
    qint64 id = 0;
    QString userId;
    QString name;
    ExactDecimal rewardMoney;
    CouponStatus status = CouponStatus::ToUse;
    qint64 expireTime = 0;   // ms since 1970

    bool usable(qint64 nowMs) const { return status == CouponStatus::ToUse && expireTime > nowMs; }
    bool timedOut(qint64 nowMs) const { return status == CouponStatus::ToUse && expireTime <= nowMs; }
};

// Where a loss protection stands, stored and sent as "TO_USE" (not bound yet),
// "INCOMPLETE" (bound to an open position), "USED" (the position closed without a loss),
// "LOSS_PROTECTION_CAN_RECEIVE" (closed with a loss, to claim), "RECEIVED" (paid).
enum class ProtectionStatus { ToUse, Incomplete, Used, CanReceive, Received };
const StatusTexts<ProtectionStatus>& protectionStatuses();

// A loss protection of a user: it binds to the next position the user opens on the live
// account and pays back the loss of the deal that closes that position, up to its value,
// once the user claims it.
struct LossProtection {
    qint64 id = 0;
    QString userId;
    QString name;
    ExactDecimal rewardMoney;
    ProtectionStatus status = ProtectionStatus::ToUse;
    qint64 expireTime = 0;             // ms since 1970; binding ends then
    std::optional<qint64> orderId;     // the bound position
    std::optional<qint64> dealId;      // the deal that closed it
    ExactDecimal receiveMoney;         // paid on the claim
    qint64 receiveTime = 0;

    bool timedOut(qint64 nowMs) const { return status == ProtectionStatus::ToUse && expireTime <= nowMs; }
};

// Where the user's identity check stands, stored and sent as "PENDING_REVIEW",
// "APPROVED", "REJECTED"; never submitted is the empty text (and no status on the wire).
enum class IdentityCheck { None, PendingReview, Approved, Rejected };
const StatusTexts<IdentityCheck>& identityChecks();

// The user's identity check as far as trading reads it.
struct IdentityStatus {
    IdentityCheck status = IdentityCheck::None;
    QString bonus;
    QString rejectReason;
    QString name;
    QString documentType;
    QString documentNo;
};

} // namespace sandbox
