#pragma once

#include "foundation/livestate/LivePagedList.h"
#include "foundation/livestate/LiveValue.h"
#include "foundation/network/OVRINResponseResultzqv.h"
#include "funding/core/offlineorders/OVRINUSDTNetServicezqv.h"
#include "funding/core/offlineorders/OVRINUSDTRemitModelzqv.h"
#include "funding/core/payment/OVRINVashelNetServicezqv.h"
#include "funding/core/withdraw/OVRINDrawRecordModelzqv.h"
#include "funding/core/withdraw/OVRINRechargeHistoryModelzqv.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

// The kinds of one funding order the status pages show.
enum class FundingOrderKind {
    Deposit,    // by its order number
    Withdrawal, // by its withdrawal number
    Remittance, // a bank-transfer deposit order, by its id
    Usdt,       // a USDT deposit order, by its id
};

// The signed-in user's funding orders (deposits, remittance and USDT orders, withdrawals) and
// their statuses as the server last told them: a store of live states (foundation/livestate/)
// the status pages and the record lists bind to, each order's state holding the server's
// answer for it (the page takes its model from it), each list the pages read so far. The
// server tells each change of one of the user's orders, whatever made it (the provider, the
// back office, the user on any device), on the user's topic ("FUNDING" with its number and
// status): the states of that order and every list followed are read again. The refresh rule
// does the rest (a page appearing, the return to the front, a reconnect). Signing in or out
// empties the store. Shows nothing.
//
// Main thread only.
class FundingOrders : public QObject {
    Q_OBJECT
public:
    static constexpr unsigned kPageSize = 20;

    static FundingOrders& shared();

    // The state of one order under the key its pages know it by; made on the first ask.
    LiveValue<OVRINResponseResultzqv>& order(FundingOrderKind kind, const QString& key);
    // The records lists: deposits, withdrawals, and the remittance and USDT orders.
    LivePagedList<OVRINRechargeHistoryModelzqv>& deposits() { return m_deposits; }
    LivePagedList<OVRINDrawRecordModelzqv>& withdrawals() { return m_withdrawals; }
    LivePagedList<OVRINUSDTRemitModelzqv>& remittanceOrders() { return m_remittances; }
    LivePagedList<OVRINUSDTRemitModelzqv>& usdtOrders() { return m_usdtOrders; }

    // ---- the user's own changes --------------------------------------------------------
    using Answered = std::function<void(const OVRINResponseResultzqv& result)>;
    // A withdrawal undone (by its number), a remittance or a USDT order cancelled (by its
    // id). Once the server has accepted it, that order's states and every list followed are
    // read again; `answered` has the server's answer.
    void undoWithdrawal(const QString& withdrawNo, Answered answered);
    void cancelRemittance(qint64 remitId, Answered answered);
    void cancelUsdt(qint64 remitId, Answered answered);
    // A withdrawal filed, a remittance or a USDT order made (the USDT answer's data its
    // order), and the transfer proof of a remittance or a USDT order (by its id and its order
    // number) sent, each under the idempotency key its form holds for that act. Once the
    // server has accepted it, the order proved (its states) and every list followed are read
    // again; `answered` has the server's answer.
    void fileWithdrawal(const QString& money, const QString& channelId, const QString& idempotencyKey,
                        Answered answered);
    void addRemittance(qint64 channelId, const QString& amount, const QString& idempotencyKey, Answered answered);
    void addUsdt(qint64 channelId, const QString& amount, const QString& idempotencyKey, Answered answered);
    void sendRemittanceProof(qint64 remitId, const QString& orderNo, const OVRINVashelNetServicezqv::TransferProof& proof,
                             const QString& idempotencyKey, Answered answered);
    void sendUsdtProof(qint64 remitId, const QString& orderNo, const OVRINUSDTNetServicezqv::TransferProof& proof,
                       const QString& idempotencyKey, Answered answered);

    // The server changed the order of that number (empty: any of the user's orders may have
    // changed): its states and every list followed are read again.
    void serverChanged(const QString& orderNo);
    // Signed out: nothing held, nothing followed.
    void clear();

private:
    FundingOrders();
    struct Entry;
    void readOrder(Entry& entry, LiveRead read);
    // The answer to the user's change of the order of that kind and key (and of that number,
    // when given; an order just made has none of either yet), handed on.
    Answered afterOwnChange(FundingOrderKind kind, const QString& key, const QString& orderNo, Answered answered);

    struct Entry {
        FundingOrderKind kind = FundingOrderKind::Deposit;
        QString key;
        // The order's number, once known (a remittance or USDT order's comes with its answer).
        QString orderNo;
        std::unique_ptr<LiveValue<OVRINResponseResultzqv>> state;
    };
    QHash<QString, std::shared_ptr<Entry>> m_orders;
    LivePagedList<OVRINRechargeHistoryModelzqv> m_deposits;
    LivePagedList<OVRINDrawRecordModelzqv> m_withdrawals;
    LivePagedList<OVRINUSDTRemitModelzqv> m_remittances;
    LivePagedList<OVRINUSDTRemitModelzqv> m_usdtOrders;
};

// Hands the user topic's funding messages to the store; the composition root calls it.
void ovrin_installFundingOrderHooks();
