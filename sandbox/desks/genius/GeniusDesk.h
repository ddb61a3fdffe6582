#pragma once

#include "sandbox/desks/genius/GeniusStore.h"
#include "sandbox/desks/trade/TradingEngine.h"

#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <chrono>
#include <random>

namespace sandbox {

class UserStore;

// The copy-trading desk of the back end. Geniuses publish open positions of theirs; other
// users copy a published order into their own account through the broker's normal order
// path ("copyId" on the order), watch geniuses, and read the orders they copied or
// published. A copy is checked (the copied order still open, the same symbol and side,
// not one's own) and linked in the transaction that opens it; when a published order is
// closed to its last lot, its open copies are closed at the market too, and when part of it
// is closed, each copy is brought down to the same share of the lots it opened with. A copy
// the broker would not close or reduce then (its market had no price, the database
// refused) is tried again every few seconds until it is in line or closed by its user.
//
// The desk has geniuses of its own, made on first use: users without a password (nobody
// signs in as them) with a live account each, whose positions are real positions of the
// simulated market, opened and published by a seeded rule and, while the activity runs,
// opened and closed again from time to time.
class GeniusDesk : public QObject {
    Q_OBJECT
public:
    // The desk's own geniuses are made with this many open published orders each.
    static constexpr int kSeededOpenOrders = 2;
    static constexpr std::chrono::milliseconds kDefaultActivity{45000};

    GeniusDesk(GeniusStore& store, TradingEngine& engine, UserStore& users, quint64 seed, QObject* parent = nullptr);

    GeniusStore& store() { return m_store; }
    TradingEngine& engine() { return m_engine; }
    UserStore& users() { return m_users; }

    // Makes the desk's own geniuses once (they are kept in the database) and starts the
    // activity the first time.
    void ensureSeeded();

    bool isMaster(const QString& userId);
    // Gives a user genius status, or takes it away; false when the database refused.
    bool setMaster(const QString& userId, bool master);

    // Whether the owner may publish the position: a genius's own open position, published
    // not yet, copying nothing.
    bool mayPublish(const TradeOrder& position);
    // Publishes an open position of the account: its user must be a genius; a position
    // that copies another cannot be published. Publishing it again answers the same order.
    TradeOutcome<PublishedOrder> publish(const TradeAccount& account, qint64 orderId);

    // Opens a position in the genius's account and publishes it (the control endpoint
    // that plays a genius).
    TradeOutcome<PublishedOrder> openAndPublish(const QString& userId, const TradingEngine::MarketOrder& order);
    // The genius closes a published order (the lots given, all of it when empty); its
    // copies follow.
    TradeOutcome<TradeDeal> closePublished(qint64 followOrderId, const QString& lots = QString());

    static constexpr std::chrono::milliseconds kCopyRetry{3000};

    // Watching: the genius must be one of the desk's; one cannot watch oneself.
    std::optional<TradeRefusal> setWatch(const QString& userId, const QString& masterUserId, bool on);

    // The copy rules the broker applies to an order with a "copyId".
    std::optional<TradeRefusal> copyRefusal(const TradeAccount& account, const TradingEngine::MarketOrder& order);
    bool recordCopy(const TradeOrder& position);
    // The nickname of the genius whose published order the position copies; empty when none.
    QString copiedFrom(const TradeOrder& position);

    // The activity: every interval one of the desk's geniuses opens and publishes a
    // position, or closes its oldest published one. Zero stops it.
    void setActivity(std::chrono::milliseconds interval);
    std::chrono::milliseconds activity() const { return m_activity; }
    // One step of the activity now; what was done ({"action", "followOrderId"}).
    QJsonObject stepActivity();

signals:
    // A published order changed, once kept: published, copied (its copiers' count), closed
    // in part, or closed to its last lot (`closed`).
    void publishedChanged(qint64 followOrderId, const QString& geniusId, bool closed);

private:
    // Tells publishedChanged() after the caller's work, outside its transaction.
    void tellPublished(const PublishedOrder& published, bool closed);

    // Brings the copies of a genius's position in line with it (closed with it, or reduced
    // to the same share of their opening lots); false when a copy stayed out of line.
    bool followGenius(qint64 orderId);
    void followLater(qint64 orderId);
    void retryFollowing();
    ExactDecimal openedLots(const TradeOrder& position);
    void seedGenius(int index);
    std::optional<TradeAccount> publishingAccount(const QString& userId);
    TradeOutcome<PublishedOrder> openAndPublishOn(const TradeAccount& account, const TradingEngine::MarketOrder& order);
    // An order of a seeded genius's rule on one of its symbols that trades now.
    std::optional<TradingEngine::MarketOrder> ruleOrder(const GeniusMaster& genius);

    GeniusStore& m_store;
    TradingEngine& m_engine;
    UserStore& m_users;
    std::mt19937_64 m_random;
    // Children, so that they go with the desk to the thread it is moved to.
    QTimer m_timer{this};
    QTimer m_retry{this};
    QSet<qint64> m_outOfLine; // geniuses' positions whose copies wait for another try
    std::chrono::milliseconds m_activity = kDefaultActivity;
    bool m_seeded = false;
};

} // namespace sandbox
