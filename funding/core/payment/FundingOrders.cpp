/*
 * Keeps one live state per order asked for and four paged lists, and connects them to the network
 * services. A read goes out with the signed-in user's id remembered, and its answer is taken only
 * if that user is still signed in. Changes come in two ways, the user's own through
 * `afterOwnChange` and the server's through `serverChanged`, and both end in the matching orders
 * and the four lists being told. `order` must be able to hand out lasting references, so entries
 * are made once and emptied rather than removed.
 */
#include "funding/core/payment/FundingOrders.h"

#include "config/ConfigNotifications.h"
#include "funding/core/offlineorders/OVRINRemitListModelzqv.h"
#include "funding/core/offlineorders/OVRINUSDTNetServicezqv.h"
#include "funding/core/payment/OVRINVashelNetServicezqv.h"
#include "funding/core/payment/OVRINVashelOrderDetailModelzqv.h"
#include "funding/core/withdraw/OVRINDrawNetServicezqv.h"
#include "market/core/usertopic/UserTopic.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "user/core/session/OVRINUserManagerzqv.h"

namespace {

// The kind is part of the key because remittances and USDT orders are both known by plain ids: id
// 42 is "2/42" as a remittance and "3/42" as a USDT order. Reordering the enum changes these keys,
// which live only in memory.
QString entryKey(FundingOrderKind kind, const QString& key) { return QString::number(int(kind)) + QLatin1Char('/') + key; }

// One page of a records list, as the list's rows; none while nobody is signed in.
template <class Model>
auto fundingPageReader(QObject* owner,
                       std::function<void(unsigned page, unsigned size, OVRINBaseNetServicezqv::Completion)> request) {
    // The returned function answers the list on each path that reaches it: at once with a failure
    // when nobody is signed in, otherwise when the request comes back.
    return [owner, request = std::move(request)](const typename LivePagedList<Model>::PageAsk& ask,
                                                 typename LivePagedList<Model>::PageAnswer answer) {
        // Read when the page is asked for and captured by value, to be compared with the user at
        // the time of the answer.
        const QString userId = OVRINUserManagerzqv::sharedManager().signedInUserId();
        if (userId.isEmpty()) {
            answer(false, {}, false);
            return;
        }
        request(ask.number, ask.size, platform::guarded(owner, [answer, userId](const OVRINResponseResultzqv& result) {
            // The records are the signed-in user's: an answer asked for under another user is not taken.
            if (!result.isSuccess() || userId != OVRINUserManagerzqv::sharedManager().signedInUserId()) {
                // Reported as a failed page, not as an empty one, so that a network error or a
                // change of user cannot pass for a list without records.
                answer(false, {}, false);
                return;
            }
            const auto* rows = result.responseDataAs<QList<Model>>();
            // A successful answer without a readable list counts as an empty page; whether more
            // follow is the server's `haveNext`.
            answer(true, rows ? *rows : QList<Model>{}, result.haveNext);
        }));
    };
}

} // namespace

FundingOrders& FundingOrders::shared() {
    static FundingOrders* orders = new FundingOrders;
    return *orders;
}

// Each list is given a function naming a row's identity, the page size and a page reader. Deposits
// and withdrawals are identified by their numbers, remittances and USDT orders by their numeric id
// as text. The readers only capture `this` here; they are called later.
FundingOrders::FundingOrders()
    : m_deposits([](const OVRINRechargeHistoryModelzqv& row) { return row.orderNo; }, kPageSize,
                 fundingPageReader<OVRINRechargeHistoryModelzqv>(this,
                                                                 [](unsigned page, unsigned size, auto done) {
                                                                     OVRINVashelNetServicezqv::ovrin_getRechargeHistoryListWithPageNo<
                                                                         OVRINRechargeHistoryModelzqv>(page, size, std::move(done));
                                                                 })),
      m_withdrawals([](const OVRINDrawRecordModelzqv& row) { return row.withdrawNo; }, kPageSize,
                    fundingPageReader<OVRINDrawRecordModelzqv>(this,
                                                               [](unsigned page, unsigned size, auto done) {
                                                                   OVRINDrawNetServicezqv::ovrin_getDrawRcordListWithPageNo(
                                                                       page, size, OVRINModelClass::of<OVRINDrawRecordModelzqv>(),
                                                                       std::move(done));
                                                               })),
      m_remittances([](const OVRINUSDTRemitModelzqv& row) { return QString::number(row.idField); }, kPageSize,
                    fundingPageReader<OVRINUSDTRemitModelzqv>(this,
                                                              [](unsigned page, unsigned size, auto done) {
                                                                  OVRINVashelNetServicezqv::getRemitListWithPageNo<OVRINUSDTRemitModelzqv>(
                                                                      page, size, std::move(done));
                                                              })),
      m_usdtOrders([](const OVRINUSDTRemitModelzqv& row) { return QString::number(row.idField); }, kPageSize,
                   fundingPageReader<OVRINUSDTRemitModelzqv>(this, [](unsigned page, unsigned size, auto done) {
                       OVRINUSDTNetServicezqv::getUSDTListWithPageNo<OVRINUSDTRemitModelzqv>(page, size, std::move(done));
                   })) {
    // The lists differ in row type, so they are handled through their common base `LiveState`. A
    // list added to the class has to be added here and in the three other loops of this kind: own
    // changes, server changes and clearing.
    for (LiveState* list : std::initializer_list<LiveState*>{&m_deposits, &m_withdrawals, &m_remittances, &m_usdtOrders})
        list->followLink(UserTopic::shared().link());
    // What is held is the user's who was signed in: another sign-in or a sign-out empties it.
    platform::NotificationCenter::defaultCenter().addObserver(this, kUserLoginStateChangeNotification,
                                                              [this](const platform::Notification&) { clear(); });
}

LiveValue<OVRINResponseResultzqv>& FundingOrders::order(FundingOrderKind kind, const QString& key) {
    // The lookup inserts an empty slot for a new key, which is filled below; a later ask finds the
    // same entry and returns the same state.
    std::shared_ptr<Entry>& held = m_orders[entryKey(kind, key)];
    if (!held) {
        held = std::make_shared<Entry>();
        held->kind = kind;
        held->key = key;
        // For these two kinds the key is the order number itself, so server messages can be
        // matched at once. For the other two the number stays empty until `readOrder` finds it in
        // an answer.
        if (kind == FundingOrderKind::Deposit || kind == FundingOrderKind::Withdrawal)
            held->orderNo = key;
        // The reader keeps a plain pointer to the entry, not the reference into the hash: the hash
        // may move its slots as it grows, while the entry itself stays where it was allocated.
        // This holds as long as entries are not removed from `m_orders`.
        Entry* entry = held.get();
        held->state = std::make_unique<LiveValue<OVRINResponseResultzqv>>(
            [this, entry](LiveRead read) { readOrder(*entry, std::move(read)); });
        held->state->followLink(UserTopic::shared().link());
    }
    return *held->state;
}

// Asks the server for one order and settles `read` on each way out: straight away when signed out,
// otherwise once the answer has been looked at.
void FundingOrders::readOrder(Entry& entry, LiveRead read) {
    if (!OVRINUserManagerzqv::sharedManager().isLogin()) {
        read.finish(false);
        return;
    }
    const QString userId = OVRINUserManagerzqv::sharedManager().signedInUserId();
    Entry* held = &entry;
    auto answered = platform::guarded(this, [this, held, read, userId](const OVRINResponseResultzqv& result) {
        // Any answer of the server (the order, or that there is none such) is the order's state
        // now; a failure (the network, the server's own error) keeps what is held, and is held
        // only while nothing is, so that the page can say what failed. An answer asked for
        // under another user is not taken.
        const bool ok = result.failure == NetFailure::None && result.responseCode != 500;
        // An unsuccessful answer can still be stored: with no network failure and a code other
        // than 500, say an order the server refuses to show, it replaces the order held before.
        // With a network failure the same order would stay, and the failure would be stored only
        // if nothing was known yet.
        if ((ok || !held->state->isKnown()) && read.wanted() && userId == OVRINUserManagerzqv::sharedManager().signedInUserId()) {
            // Learned once from the first answer that carries it, then kept. The two casts follow
            // the models asked for in the switch below: one for remittances, the other for USDT
            // orders.
            if (held->orderNo.isEmpty()) {
                if (const auto* remit = result.responseDataAs<OVRINRemitListModelzqv>())
                    held->orderNo = remit->orderNo;
                else if (const auto* usdt = result.responseDataAs<OVRINUSDTRemitModelzqv>())
                    held->orderNo = usdt->orderNo;
            }
            // Set after the number, so whoever reacts to the new state finds the entry already
            // matchable by its order number.
            held->state->set(result);
        }
        // Finished even when the answer was not taken, otherwise the read would stay open.
        read.finish(ok);
    });
    // The model named in each request decides what `responseDataAs` can find later, in the handler
    // above and on the pages, so the two have to change together.
    switch (entry.kind) {
    case FundingOrderKind::Deposit:
        OVRINVashelNetServicezqv::getOrderDetailWithOrderNo<OVRINVashelOrderDetailModelzqv>(entry.key, std::move(answered));
        return;
    case FundingOrderKind::Withdrawal:
        OVRINDrawNetServicezqv::ovrin_getDrawRcordDetailWithDrawNo(entry.key, OVRINModelClass::of<OVRINDrawRecordModelzqv>(),
                                                                   std::move(answered));
        return;
    case FundingOrderKind::Remittance:
        // The key was made from a numeric id; text that is not a number would become 0 here.
        OVRINVashelNetServicezqv::getRemitWithRemitId<OVRINRemitListModelzqv>(entry.key.toLongLong(), std::move(answered));
        return;
    case FundingOrderKind::Usdt:
        OVRINUSDTNetServicezqv::getUSDTWithUSDTId<OVRINUSDTRemitModelzqv>(entry.key.toLongLong(), std::move(answered));
        return;
    }
}

// Wraps the caller's callback for a request that changes an order. On success the states concerned
// are refreshed first and the caller is told after; on failure nothing is read again and the
// caller still gets the result.
FundingOrders::Answered FundingOrders::afterOwnChange(FundingOrderKind kind, const QString& key, const QString& orderNo,
                                                      Answered answered) {
    return platform::guarded(this, [this, kind, key, orderNo, answered = std::move(answered)](const OVRINResponseResultzqv& result) {
        if (result.isSuccess()) {
            // An entry matches by kind and key or by order number alone, whatever its kind. A
            // proof sent for remittance 42 with number "R7" refreshes the remittance entry "42"
            // and also a deposit entry opened under "R7". Empty arguments match nothing, which
            // keeps entries whose number is not known yet from being taken for the order.
            for (const std::shared_ptr<Entry>& entry : std::as_const(m_orders))
                if ((!key.isEmpty() && entry->kind == kind && entry->key == key)
                    || (!orderNo.isEmpty() && entry->orderNo == orderNo))
                    entry->state->refresh(RefreshCause::OwnAction);
            // The lists are told even when no entry matched, since a new or changed order may
            // appear in them.
            for (LiveState* list : std::initializer_list<LiveState*>{&m_deposits, &m_withdrawals, &m_remittances, &m_usdtOrders})
                list->serverChanged();
        }
        // The callback may be empty when the caller does not need the answer.
        if (answered)
            answered(result);
    });
}

void FundingOrders::undoWithdrawal(const QString& withdrawNo, Answered answered) {
    OVRINDrawNetServicezqv::ovrin_cancelWithdrawWithNo(withdrawNo,
                                                       afterOwnChange(FundingOrderKind::Withdrawal, withdrawNo, QString(), std::move(answered)));
}

// The id is turned into text the same way its pages must do it: 42 finds the entry under "42", not
// one under "042".
void FundingOrders::cancelRemittance(qint64 remitId, Answered answered) {
    OVRINVashelNetServicezqv::cancelRemitWithTransfarId(
        remitId, afterOwnChange(FundingOrderKind::Remittance, QString::number(remitId), QString(), std::move(answered)));
}

void FundingOrders::cancelUsdt(qint64 remitId, Answered answered) {
    OVRINUSDTNetServicezqv::cancelUSDTWithTransfarId(
        remitId, afterOwnChange(FundingOrderKind::Usdt, QString::number(remitId), QString(), std::move(answered)));
}

// The new withdrawal has no number yet, so both key and number go empty: no single order is
// refreshed, only the lists.
void FundingOrders::fileWithdrawal(const QString& money, const QString& channelId, const QString& idempotencyKey,
                                   Answered answered) {
    OVRINDrawNetServicezqv::doDrawWithMoney(money, channelId, OVRINModelClass{},
                                            afterOwnChange(FundingOrderKind::Withdrawal, QString(), QString(), std::move(answered)),
                                            idempotencyKey);
}

void FundingOrders::addRemittance(qint64 channelId, const QString& amount, const QString& idempotencyKey,
                                  Answered answered) {
    OVRINVashelNetServicezqv::ovrin_addRemitWithChannelId(
        channelId, amount, afterOwnChange(FundingOrderKind::Remittance, QString(), QString(), std::move(answered)),
        idempotencyKey);
}

void FundingOrders::addUsdt(qint64 channelId, const QString& amount, const QString& idempotencyKey, Answered answered) {
    OVRINUSDTNetServicezqv::addUSDTWithChannelId<OVRINUSDTRemitModelzqv>(
        channelId, amount, afterOwnChange(FundingOrderKind::Usdt, QString(), QString(), std::move(answered)),
        idempotencyKey);
}

// Passes both the id and the order number, so the order is found even where it is held under its
// number instead of its id.
void FundingOrders::sendRemittanceProof(qint64 remitId, const QString& orderNo,
                                        const OVRINVashelNetServicezqv::TransferProof& proof,
                                        const QString& idempotencyKey, Answered answered) {
    OVRINVashelNetServicezqv::submitRemitInfo(
        proof,
        afterOwnChange(FundingOrderKind::Remittance, QString::number(remitId), orderNo, std::move(answered)),
        idempotencyKey);
}

void FundingOrders::sendUsdtProof(qint64 remitId, const QString& orderNo, const OVRINUSDTNetServicezqv::TransferProof& proof,
                                  const QString& idempotencyKey, Answered answered) {
    OVRINUSDTNetServicezqv::submitUSDTInfo(
        proof, afterOwnChange(FundingOrderKind::Usdt, QString::number(remitId), orderNo, std::move(answered)),
        idempotencyKey);
}

// An entry without a known number is told of each change, because it cannot be ruled out. For
// "R7", entries numbered "R7" and unnumbered ones are told and one numbered "R8" is not; an empty
// number reaches them all.
void FundingOrders::serverChanged(const QString& orderNo) {
    for (const std::shared_ptr<Entry>& entry : std::as_const(m_orders))
        if (orderNo.isEmpty() || entry->orderNo.isEmpty() || entry->orderNo == orderNo)
            entry->state->serverChanged();
    for (LiveState* list : std::initializer_list<LiveState*>{&m_deposits, &m_withdrawals, &m_remittances, &m_usdtOrders})
        list->serverChanged();
}

// Empties the states but leaves the entries in the hash, since pages may still hold references
// from `order` and readers still point at the entries.
void FundingOrders::clear() {
    for (const std::shared_ptr<Entry>& entry : std::as_const(m_orders))
        entry->state->clear();
    for (LiveState* list : std::initializer_list<LiveState*>{&m_deposits, &m_withdrawals, &m_remittances, &m_usdtOrders})
        list->clear();
}

// The store is made first, so its login observer is in place before the first message. Assigning
// the handler replaces the one set before.
void ovrin_installFundingOrderHooks() {
    FundingOrders::shared();
    UserTopic::shared().handlers().fundingChanged = [](const user_topic::FundingChanged& changed) {
        FundingOrders::shared().serverChanged(changed.orderNo);
    };
}
