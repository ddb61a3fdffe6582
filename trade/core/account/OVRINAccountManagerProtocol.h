#pragma once

#include "trade/core/account/OVRINTradeCapitalModelzqv.h"
#include "trade/core/records/OVRINTradePendingModelzqv.h"
#include "trade/core/records/OVRINTradePositionModelzqv.h"

#include <QList>

// How screens follow the trading-account manager. A listener is a QObject that also
// implements this interface and overrides what it needs; it joins with
// OVRINTradeAccountManagerzqv::addDelegate and leaves with removeDelegate (a destroyed
// listener drops out by itself). Every call is queued onto the main queue in the order
// the manager sent it, so a listener never runs inside the manager's own work; it reads
// the manager's state at that later moment, which may be newer than the call.
class OVRINAccountManagerProtocol {
public:
    virtual ~OVRINAccountManagerProtocol() = default;

    // The account list or the account choice may have changed the current account.
    virtual void ovrin_onMTAccountManagerCurrentAccountChanged() {}
    // The account list, the open information or the identity status was refreshed.
    virtual void ovrin_onMTAccountManagerOpenAccountStatusChanged() {}
    // The open information or the identity status was refreshed, or an account opened.
    virtual void ovrin_onMTAccountManagerOpenUserInfoChanged() {}
    // The capital was replaced or recalculated; none after sign-out. The same object is
    // updated in place by later recalculations.
    virtual void ovrin_onMTAccountManagerCapitalChanged(const OVRINTradeCapitalModelPtr& capital) { Q_UNUSED(capital); }
    // The position list was replaced or edited (empty after sign-out).
    virtual void ovrin_onMTAccountManagerPositionListChanged(const QList<OVRINTradePositionModelPtr>& positions) {
        Q_UNUSED(positions);
    }
    // The pending-order list was read again or edited (empty after sign-out).
    virtual void ovrin_onMTAccountManagerPendingListChanged(const QList<OVRINTradePendingModelPtr>& orders) {
        Q_UNUSED(orders);
    }
    // The server says money came into or went out of the user's accounts (a deposit
    // credited, a withdrawal booked, the back office's booking): lists of the account's
    // money movements read again.
    virtual void ovrin_onMTAccountManagerFundsChanged() {}
    // A tick or a rate repriced the position.
    virtual void ovrin_onMTAccountManagerPositionChanged(const OVRINTradePositionModelPtr& position) {
        Q_UNUSED(position);
    }
};
