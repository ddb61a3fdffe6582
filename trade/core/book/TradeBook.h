#pragma once

#include "foundation/livestate/LiveList.h"
#include "trade/core/account/OVRINTradeCapitalMath.h"
#include "foundation/livestate/LiveValue.h"
#include "trade/core/records/OVRINTradePendingModelzqv.h"
#include "trade/core/records/OVRINTradePositionDetailModelzqv.h"
#include "trade/core/records/OVRINTradePositionModelzqv.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>

struct OVRINLatestQuotationModelzqv;
struct OVRINLatestRateModelzqv;

// The book of the current trading account: its open positions and pending orders as the
// server last told them, live states (foundation/livestate/) every screen showing them binds
// to. They are read for the current account only, and hold nothing without a usable account;
// when another account becomes current the book starts over for it. They change by the
// user's own actions (the order desk), by the user's topic (a stop, the stop-out, a fill, a
// cancel by the server, a change made on another device) and by the refresh rule. The
// positions' prices, floating profit and the account's floating totals follow the market
// socket's ticks and rates in place. Signing out empties the book. Shows nothing.
//
// Main thread only.
class TradeBook : public QObject {
    Q_OBJECT
public:
    using Repriced = std::function<void(const OVRINTradePositionModelPtr& position)>;

    static TradeBook& shared();
    // Ends the shared book; the next shared() makes a new one (tests).
    static void resetShared();

    // The open positions and the pending orders, in the server's order, under their order
    // ids (key()).
    LiveList<OVRINTradePositionModelPtr>& positions() { return m_positions; }
    LiveList<OVRINTradePendingModelPtr>& pending() { return m_pending; }
    static QString key(qint64 orderId) { return QString::number(orderId); }
    // The detail of one open position (its figures beyond the list's), under its order id (a
    // coupon position's: its voucher number); made on the first ask, read like the others.
    LiveValue<OVRINTradePositionDetailModelPtr>& positionDetail(const QString& orderIdOrVoucherNo, bool voucher);

    // ---- the user's own changes (the order desk) -------------------------------------------
    // A full close: the position leaves the book.
    void removePosition(qint64 orderId);
    // A partial close or new stops: the position keeps the rest of its lots and the stops.
    void updatePosition(qint64 orderId, const QString& lots, const QString& sl, const QString& tp);
    // A cancel: the order leaves the book.
    void removePending(qint64 orderId);
    // A change: the order takes the new pending price and stops.
    void updatePending(qint64 orderId, const QString& pendingPrice, const QString& sl, const QString& tp);

    // ---- prices ---------------------------------------------------------------------------
    // Reprices the positions of the tick's symbol (the rate's currency) in place, each handed
    // to `repriced`, and the capital's floating totals with them.
    trade_capital::RepriceOutcome reprice(const OVRINLatestQuotationModelzqv& tick, const Repriced& repriced);
    trade_capital::RepriceOutcome reprice(const OVRINLatestRateModelzqv& rate, const Repriced& repriced);

    // The first screen's positions and orders of the account (the caches), until the server's
    // are read.
    void startFrom(const QList<OVRINTradePositionModelPtr>& cachedPositions,
                   const QList<OVRINTradePendingModelPtr>& cachedPending);
    // The account now current (empty: none usable): what is held of another one is dropped,
    // and read again for this one when it was followed.
    void followAccount(const QString& accountId);
    // Signed out: nothing held, nothing followed.
    void clear();

private:
    TradeBook();
    void readPositions(LiveRead read);
    void readPending(LiveRead read);
    void readDetail(LiveValue<OVRINTradePositionDetailModelPtr>& detail, const QString& key, bool voucher, LiveRead read);

    LiveList<OVRINTradePositionModelPtr> m_positions;
    LiveList<OVRINTradePendingModelPtr> m_pending;
    QHash<QString, std::shared_ptr<LiveValue<OVRINTradePositionDetailModelPtr>>> m_details;
    // The account the book holds.
    QString m_accountId;
};
