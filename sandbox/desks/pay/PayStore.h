#pragma once

#include "sandbox/desks/pay/PayRecords.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace sandbox {

class SandboxDatabase;

// The payment provider's tables in the sandbox database (area "pay"): the deposit
// channels, the deposit orders, the deposit activities, the first-deposit transfer offers
// and the users' feedback. A new database is given the provider's catalogue (channels
// and activities) once. Writes that belong together run in the caller's transaction.
class PayStore {
public:
    explicit PayStore(SandboxDatabase& database);

    SandboxDatabase& database() { return m_db; }
    bool transaction(const std::function<bool()>& work);

    // ---- channels ------------------------------------------------------------------------
    QList<PayChannel> channels(qint64 parentId);
    std::optional<PayChannel> channel(qint64 id);
    [[nodiscard]] bool updateChannel(const PayChannel& channel);

    // ---- orders --------------------------------------------------------------------------
    // Stores a new order; its id and number are given here.
    std::optional<DepositOrder> insertOrder(DepositOrder order);
    std::optional<DepositOrder> order(const QString& orderNo);
    std::optional<DepositOrder> orderById(qint64 id);
    // The user's orders, newest first; kind empty: every kind.
    QList<DepositOrder> ordersOf(const QString& userId, const QString& kind, int offset, int limit);
    // Moves the order from one of the open states to `status` with the rewards given;
    // false when it was no longer open (another report got there first).
    [[nodiscard]] bool closeOrder(const DepositOrder& order, DepositStatus status);
    [[nodiscard]] bool updateOrder(const DepositOrder& order);
    // The cash bonus the user collected from credited deposits of a limited-time
    // activity between the times.
    ExactDecimal acquiredCashBonus(const QString& userId, qint64 fromMs, qint64 toMs);

    // Moves an open order to a status that is not a settlement (under review, processing,
    // expired, cancelled); false when it was no longer open.
    [[nodiscard]] bool moveOrder(const DepositOrder& order, DepositStatus status);

    // ---- saved cards ---------------------------------------------------------------------
    std::optional<SavedCard> insertCard(SavedCard card);
    QList<SavedCard> cardsOf(const QString& userId);
    std::optional<SavedCard> card(qint64 id);
    [[nodiscard]] bool removeCard(const QString& userId, qint64 id);

    // ---- activities ----------------------------------------------------------------------
    std::optional<DepositActivity> activity(const QString& kind);
    [[nodiscard]] bool saveActivity(const DepositActivity& activity);

    // ---- first-deposit transfer offers -----------------------------------------------------
    struct TransferOffer {
        QString cashBonus;
        QString lossMoney;
        qint64 nextTransferAt = 0; // ms since 1970
        QString ratio;
    };
    std::optional<TransferOffer> transferOffer(const QString& userId);
    [[nodiscard]] bool saveTransferOffer(const QString& userId, const TransferOffer& offer);

    // ---- feedback ------------------------------------------------------------------------
    [[nodiscard]] bool insertFeedback(const QString& userId, const QString& type, const QString& content,
                                      const QString& images, const QString& contact = QString());
    QJsonArray feedback(const QString& userId);

private:
    void seedCatalogue();

    SandboxDatabase& m_db;
};

} // namespace sandbox
