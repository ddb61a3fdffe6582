#pragma once

#include "foundation/livestate/LivePagedList.h"
#include "foundation/livestate/LiveValue.h"
#include "genius/core/model/OVRINGeniusFollowListModelzqv.h"
#include "market/core/publictopic/PublicTopicMessages.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <memory>

// The geniuses' published orders and the signed-in user's own (published and copied) as the
// server last told them, live states (foundation/livestate/) the copy-trading screens bind
// to: the feed by category and sort, the orders of one symbol, a genius's open and closed
// orders, each order's own page, and the user's published orders and copies, each made on
// the first ask and read by page numbers (the feed's order follows figures that move). A
// genius publishing, a copy counted, an order closed in part or whole come on the public
// topic of published orders (PublicTopics), which is followed while a screen showing them is
// open: an order closed whole is marked so in every state at once (its profit stops, its
// Copy goes), and the states a screen shows that may hold the order are read again. The
// user's copies follow the user's topic too (a copy's position opened or closed anywhere).
// Shows nothing.
//
// Main thread only.
class GeniusOrders : public QObject {
    Q_OBJECT
public:
    using Orders = LivePagedList<OVRINGeniusFollowListModelPtr>;
    static constexpr unsigned kPageSize = 20;

    static GeniusOrders& shared();
    // Ends the shared orders; the next shared() makes new ones (tests).
    static void resetShared();
    static QString key(const OVRINGeniusFollowListModelPtr& order) { return order ? order->followOrderId : QString(); }

    // Every genius's open orders of the category ("" for all) in the sort's order ("TIME",
    // "PROFIT", "PEOPLE", "SCORE").
    Orders& feed(const QString& category, const QString& condition);
    // The orders published on one symbol.
    Orders& ofSymbol(const QString& symbolCode);
    // A genius's open orders, or closed ones (`history`).
    Orders& ofGenius(const QString& geniusId, bool history);
    // The signed-in user's copies, or published orders (`published`).
    Orders& mine(bool published);
    // One order as the server keeps it; none until read.
    LiveValue<OVRINGeniusFollowListModelPtr>& order(const QString& followOrderId);

    // The first page of a feed another page read (the home page's), until the feed reads
    // its own.
    void startFeed(const QString& category, const QString& condition, const QList<OVRINGeniusFollowListModelPtr>& rows);
    // The user copied the order: what it changed is read again.
    void copied(const QString& followOrderId);

    // The public topic's word on one order.
    void publicChanged(const public_topic::FollowOrderChanged& changed);
    // The user's own orders changed on the server (a copy's position opened or closed).
    void ownChanged();

private:
    GeniusOrders();
    Orders& made(const QString& key, bool followsPublic, Orders::PageReader reader);
    QList<LiveState*> states() const;
    void clear();

    QHash<QString, std::shared_ptr<Orders>> m_lists;
    QHash<QString, std::shared_ptr<LiveValue<OVRINGeniusFollowListModelPtr>>> m_orders;
};

// Hands the public topic's and the user topic's messages to the orders; the composition
// root calls it after the trade hooks (the user's copies follow the orders' messages too).
void ovrin_installGeniusOrderHooks();
