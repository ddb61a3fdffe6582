#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace sandbox {

class SandboxDatabase;

// A user who may publish orders for copying. A genius keeps the record when the status
// lapses (`master` false): the published orders and the watchers stay.
struct GeniusMaster {
    QString userId;
    bool master = true;
    // One of the back end's own geniuses: trades by its rule on its account.
    bool seeded = false;
    qint64 accountId = 0;   // the account it publishes from (seeded geniuses); 0: any of its own
    QString symbols;        // a seeded genius's symbols, joined with ","
};

// An open position of a genius published for copying. Its id is the "followOrderId" the
// app names it by; the position itself stays in the broker's tables.
struct PublishedOrder {
    qint64 id = 0;
    qint64 orderId = 0;
    qint64 accountId = 0;
    QString userId;
    qint64 publishedTime = 0;
};

// A position that copies a published order.
struct CopyRecord {
    qint64 orderId = 0;       // the copier's position
    qint64 followOrderId = 0; // the published order it copies
    QString userId;
    qint64 accountId = 0;
    qint64 createdTime = 0;
};

// A user's watch of a genius.
struct GeniusWatch {
    QString userId;
    QString masterUserId;
    qint64 createdTime = 0;
};

// The copy-trading tables of the sandbox database: geniuses, published orders, copies and
// watches. Writers return false when the database refused.
class GeniusStore {
public:
    explicit GeniusStore(SandboxDatabase& database);
    SandboxDatabase& database() { return m_db; }
    bool transaction(const std::function<bool()>& work);

    std::optional<GeniusMaster> master(const QString& userId);
    QList<GeniusMaster> masters();
    [[nodiscard]] bool saveMaster(const GeniusMaster& master);

    std::optional<PublishedOrder> insertPublished(const PublishedOrder& fields);
    std::optional<PublishedOrder> published(qint64 id);
    std::optional<PublishedOrder> publishedByOrder(qint64 orderId);
    // Every published order, newest first.
    QList<PublishedOrder> publishedOrders();
    // A user's published orders, newest first.
    QList<PublishedOrder> publishedOf(const QString& userId);

    [[nodiscard]] bool insertCopy(const CopyRecord& copy);
    QList<CopyRecord> copiesOf(qint64 followOrderId);
    // A user's copies, newest first.
    QList<CopyRecord> copiesBy(const QString& userId);
    // The users who copied a published order, each counted once.
    int copierCount(qint64 followOrderId);
    // The users who copied any order the genius published, each counted once.
    int copierCountOf(const QString& masterUserId);

    [[nodiscard]] bool setWatch(const QString& userId, const QString& masterUserId, bool on, qint64 nowMs);
    bool watches(const QString& userId, const QString& masterUserId);
    // A user's watches, the latest first.
    QList<GeniusWatch> watchesOf(const QString& userId);
    // The users watching the genius.
    int watcherCount(const QString& masterUserId);

private:
    SandboxDatabase& m_db;
};

} // namespace sandbox
