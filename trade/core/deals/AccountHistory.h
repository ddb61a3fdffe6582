#pragma once

#include "foundation/livestate/LivePagedList.h"
#include "foundation/livestate/LiveValue.h"
#include "trade/core/records/OVRINTradeClosePositionModelzqv.h"

#include <QHash>
#include <QObject>
#include <memory>
#include <optional>
#include <QString>

// The trade history of the current trading account: its closed deals (newest first) and its
// fund flow (in the server's order), read 20 at a time, as live states (foundation/
// livestate/) the history's screens bind to. A position closed anywhere (by the user, a stop,
// the stop-out, the server, another device) and money moved on the account (a deposit, a
// withdrawal, the back office's booking) reach them through the user's topic, and a position
// that leaves the book (TradeBook) has them read again too. They hold
// nothing without a usable account; another current account starts them over; signing out
// empties them. Shows nothing.
//
// Main thread only.
class AccountHistory : public QObject {
    Q_OBJECT
public:
    static constexpr unsigned kPageSize = 20;

    static AccountHistory& shared();
    // Ends the shared history; the next shared() makes a new one (tests).
    static void resetShared();

    // The closed deals, under their deal ids.
    LivePagedList<OVRINTradeClosePositionModelzqv>& deals() { return m_deals; }
    // The fund flow, each movement under its time, type, amount and text.
    LivePagedList<OVRINCapitalFlowModelzqv>& flows() { return m_flows; }
    // The detail of one closed deal (its close reason, margin, bound coupon ...); made on the
    // first ask. Its coupon's claim on any device changes it.
    LiveValue<std::optional<OVRINTradeClosePositionDetailModelzqv>>& dealDetail(qint64 dealId);

    // The first screen's lists of the account (the caches), until the server's are read.
    void startFrom(const QList<OVRINTradeClosePositionModelzqv>& cachedDeals, const QList<OVRINCapitalFlowModelzqv>& cachedFlows);
    // The account now current (empty: none usable): what is held of another one is dropped,
    // and read again for this one when it was followed.
    void followAccount(const QString& accountId);
    // Signed out: nothing held, nothing followed.
    void clear();

private:
    AccountHistory();

    LivePagedList<OVRINTradeClosePositionModelzqv> m_deals;
    LivePagedList<OVRINCapitalFlowModelzqv> m_flows;
    QHash<qint64, std::shared_ptr<LiveValue<std::optional<OVRINTradeClosePositionDetailModelzqv>>>> m_details;
    QString m_accountId;
};
