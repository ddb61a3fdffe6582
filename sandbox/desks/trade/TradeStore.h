#pragma once

#include "sandbox/desks/trade/TradeRecords.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace sandbox {

class SandboxDatabase;

// The broker's tables in the sandbox database: accounts, orders (pending orders and
// positions), deals, fund flows, trading coupons, loss protections, the users' identity status and a few
// broker-wide values. Writers return false when the database refused; callers run them
// inside one transaction per operation (SandboxDatabase::transaction).
//
// Every change the writers make is told, once it is kept (after the commit; once per object
// and commit), to the notices its owner sets: so that whoever owns the object hears of every
// change, whatever made it (the market, a user on any device, the back office).
class TradeStore {
public:
    struct Notices {
        // An account was made, or its group, leverage or expiry changed.
        std::function<void(qint64 accountId)> accountChanged;
        // Money moved on the account: a fund flow booked, or its balance or credit changed.
        std::function<void(qint64 accountId)> fundsMoved;
        // An order of the account was made, changed or deleted (0: the account's ended orders
        // or deals were deleted).
        std::function<void(qint64 accountId, qint64 orderId)> orderChanged;
        // The user's identity status changed.
        std::function<void(const QString& userId)> identityChanged;
    };

    // Creates or brings up to date the tables.
    explicit TradeStore(SandboxDatabase& database);
    SandboxDatabase& database() { return m_db; }
    bool transaction(const std::function<bool()>& work);
    void setNotices(Notices notices) { m_notices = std::move(notices); }

    // Accounts.
    std::optional<TradeAccount> insertAccount(const TradeAccount& fields);
    std::optional<TradeAccount> account(qint64 id);
    QList<TradeAccount> accountsOf(const QString& userId);
    // Balance, credit, leverage, group, expiry, password, mail time, read deal and
    // margin-call flag, as the record holds them.
    [[nodiscard]] bool updateAccount(const TradeAccount& account);

    // Orders.
    std::optional<TradeOrder> insertOrder(const TradeOrder& fields);
    std::optional<TradeOrder> order(qint64 id);
    QList<TradeOrder> ordersOf(qint64 accountId, OrderStatus status);
    // Every pending order and open position of every account, oldest first.
    QList<TradeOrder> liveOrders();
    [[nodiscard]] bool updateOrder(const TradeOrder& order);
    // The ended orders of an account (pending orders cancelled or filled, positions closed),
    // newest first.
    QList<TradeOrder> endedOrdersOf(qint64 accountId, int limit);
    [[nodiscard]] bool deleteEndedOrders(qint64 accountId);

    // Deals, newest first; times in ms, 0 for no bound.
    std::optional<TradeDeal> insertDeal(const TradeDeal& fields);
    std::optional<TradeDeal> deal(qint64 accountId, qint64 id);
    QList<TradeDeal> deals(qint64 accountId, qint64 fromMs, qint64 toMs, int offset, int limit);
    qint64 newestDealId(qint64 accountId);
    // The closes of one position, oldest first.
    QList<TradeDeal> dealsOfOrder(qint64 orderId);
    // Closing deals with a profit of every account, newest first, with the user whose
    // account closed them.
    struct ProfitableClose {
        TradeDeal deal;
        QString userId;
    };
    QList<ProfitableClose> profitableCloses(qint64 offset, int limit);
    // Whether a deal after the given id was closed by the broker (stop, take-profit or
    // stop-out).
    bool hasBrokerCloseAfter(qint64 accountId, qint64 dealId);
    [[nodiscard]] bool deleteDeals(qint64 accountId);

    // Fund flows, newest first.
    [[nodiscard]] bool insertFundFlow(const FundFlow& flow);
    QList<FundFlow> fundFlows(qint64 accountId, qint64 fromMs, qint64 toMs, int offset, int limit);
    [[nodiscard]] bool deleteFundFlows(qint64 accountId);
    // Whether the user has deposited: money booked as a deposit on one of their live
    // accounts (however it came: a paid deposit order or a transfer the broker booked).
    // The one test of "has deposited" every desk asks.
    static bool hasLiveDeposit(SandboxDatabase& database, const QString& userId);
    bool hasLiveDeposit(const QString& userId) { return hasLiveDeposit(m_db, userId); }

    // Trading coupons.
    std::optional<TradeCoupon> insertCoupon(const TradeCoupon& fields);
    std::optional<TradeCoupon> coupon(qint64 id);
    QList<TradeCoupon> couponsOf(const QString& userId);
    [[nodiscard]] bool setCouponStatus(qint64 id, CouponStatus status);

    // Loss protections.
    std::optional<LossProtection> insertLossProtection(const LossProtection& fields);
    std::optional<LossProtection> lossProtection(qint64 id);
    QList<LossProtection> lossProtectionsOf(const QString& userId);
    // The protection bound to a position, if any.
    std::optional<LossProtection> lossProtectionOfOrder(qint64 orderId);
    // Status, binding and payment as the record holds them, only while the stored status is
    // `expectedStatus` (false otherwise, so a repeated change changes nothing).
    [[nodiscard]] bool updateLossProtection(const LossProtection& protection, ProtectionStatus expectedStatus);

    // Identity status.
    IdentityStatus identity(const QString& userId);
    [[nodiscard]] bool setIdentity(const QString& userId, const IdentityStatus& status);

    // Broker-wide values (the last rollover, for instance).
    QString value(const QString& key);
    [[nodiscard]] bool setValue(const QString& key, const QString& value);

private:
    void noteAccount(qint64 accountId);
    void noteFunds(qint64 accountId);
    void noteOrder(qint64 accountId, qint64 orderId);

    SandboxDatabase& m_db;
    Notices m_notices;
};

} // namespace sandbox
