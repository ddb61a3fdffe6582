#pragma once

#include "foundation/livestate/LiveList.h"
#include "trade/core/records/OVRINTradePendingModelzqv.h"

#include <QObject>
#include <QString>

// The book of the current trading account: its pending orders as the server last told them,
// a live state (foundation/livestate/) that every screen showing them binds to. It is read
// for the current account only, and for nothing without a usable account; when another
// account becomes current the book starts over for it. It changes by the user's own changes
// (the order desk), by the user's topic (a fill, a cancel by the server, a change made on
// another device) and by the refresh rule. Signing out empties it.
//
// Main thread only.
class TradeBook : public QObject {
    Q_OBJECT
public:
    static TradeBook& shared();
    // Ends the shared book; the next shared() makes a new one (tests).
    static void resetShared();

    // The pending orders, in the server's order, under their order ids (key()).
    LiveList<OVRINTradePendingModelPtr>& pending() { return m_pending; }
    static QString key(qint64 orderId) { return QString::number(orderId); }

    // The first screen's orders of the account (the cache), until the server's are read.
    void startFrom(const QList<OVRINTradePendingModelPtr>& cachedPending);
    // The account now current (empty: none usable): what is held of another one is dropped,
    // and read again for this one when it was followed.
    void followAccount(const QString& accountId);
    // Signed out: nothing held, nothing followed.
    void clear();

private:
    TradeBook();
    void readPending(LiveRead read);

    LiveList<OVRINTradePendingModelPtr> m_pending;
    // The account the book holds.
    QString m_accountId;
};
