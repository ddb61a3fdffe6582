/*
 * Holds the current account's positions and pending orders, which the two lists fill through
 * readPositions() and readPending(), with cached rows standing in before that. A read notes the
 * account it starts for and stores its answer only while that account is still the usable one.
 * Changes and repricing edit the shared order objects in place, after which the list is touched or
 * the floating totals in TradeAccounts are worked out again. startFrom() and followAccount()
 * record the account held, which decides whether a later followAccount() has anything to do.
 */
#include "trade/core/book/TradeBook.h"

#include "services/cache/OVRINCacheManager.h"
#include "market/core/usertopic/UserTopic.h"
#include "platform/core/Guarded.h"
#include "trade/core/account/OVRINTradeQueryNetServicezqv.h"
#include "trade/core/account/TradeAccounts.h"
#include "trade/core/account/TradeCaches.h"

#include <QPointer>
#include <memory>

namespace {

std::unique_ptr<TradeBook>& sharedBookSlot() {
    static std::unique_ptr<TradeBook> book;
    return book;
}

// The account the book may read for: the current one when it is usable.
QString usableAccountId() {
    // An account under review counts as none here: hasAccount() is false for it although it has an
    // identifier, so the book sends no read.
    const TradeAccounts& accounts = TradeAccounts::shared();
    return accounts.hasAccount() ? accounts.currentAccountId() : QString();
}

// Gives both lists the same key form as TradeBook::key(), so find() and remove() by order id meet
// the stored rows: order 123 is under "123". A null order gets an empty key.
template <class Model>
QString bookKeyOf(const std::shared_ptr<Model>& order) {
    return order ? TradeBook::key(order->orderId) : QString();
}

} // namespace

TradeBook& TradeBook::shared() {
    auto& slot = sharedBookSlot();
    if (!slot)
        slot.reset(new TradeBook);
    return *slot;
}

void TradeBook::resetShared() { sharedBookSlot().reset(); }

TradeBook::TradeBook()
    : m_positions(&bookKeyOf<OVRINTradePositionModelzqv>, [this](LiveRead read) { readPositions(std::move(read)); }),
      m_pending(&bookKeyOf<OVRINTradePendingModelzqv>, [this](LiveRead read) { readPending(std::move(read)); }) {
    // The floating totals follow the positions held.
    connect(&m_positions, &LiveState::changed, this,
            [this] { TradeAccounts::shared().applyFloatingProfit(m_positions.items()); });
    // The totals are written straight into the held capital. TradeAccounts::applyFloatingProfit()
    // would announce a change of the capital, and this handler already runs on that signal.
    connect(&TradeAccounts::shared().capital(), &LiveState::changed, this, [this] {
        // A capital just read carries the server's figures: the positions' floating totals
        // go into it at once.
        if (!m_positions.items().isEmpty() && TradeAccounts::shared().capital().value())
            trade_capital::applyFloatingProfit(*TradeAccounts::shared().capital().value(), m_positions.items());
    });
}

LiveValue<OVRINTradePositionDetailModelPtr>& TradeBook::positionDetail(const QString& orderIdOrVoucherNo, bool voucher) {
    // The prefix keeps an order id and a voucher number of the same digits apart: "order/123" and
    // "voucher/123" are two details.
    const QString held = (voucher ? QStringLiteral("voucher/") : QStringLiteral("order/")) + orderIdOrVoucherNo;
    std::shared_ptr<LiveValue<OVRINTradePositionDetailModelPtr>>& detail = m_details[held];
    if (!detail) {
        // The reader keeps the key and looks the detail up when it runs. Holding the shared
        // pointer itself would make the detail own itself through its reader and never be freed.
        detail = std::make_shared<LiveValue<OVRINTradePositionDetailModelPtr>>(
            [this, orderIdOrVoucherNo, voucher, heldKey = held](LiveRead read) {
                if (const auto found = m_details.value(heldKey))
                    readDetail(*found, orderIdOrVoucherNo, voucher, std::move(read));
                else
                    read.finish(false);
            });
        detail->followLink(UserTopic::shared().link());
    }
    // The reference outlives later inserts into the hash, because the detail sits behind a shared
    // pointer and entries are emptied but not removed while the book lives.
    return *detail;
}

void TradeBook::readDetail(LiveValue<OVRINTradePositionDetailModelPtr>& detail, const QString& key, bool voucher,
                           LiveRead read) {
    const QString accountId = usableAccountId();
    // Without a usable account a detail read fails, whereas the list reads succeed with an empty
    // list: no rows is a valid answer for a list, but there is no empty detail to show.
    if (accountId.isEmpty()) {
        read.finish(false);
        return;
    }
    QPointer<LiveValue<OVRINTradePositionDetailModelPtr>> held(&detail);
    auto answered = platform::guarded(this, [held, read, accountId](const OVRINResponseResultzqv& result) {
        const OVRINTradePositionDetailModelPtr* model = result.responseDataAs<OVRINTradePositionDetailModelPtr>();
        const bool ok = result.isSuccess() && model && *model;
        // A good answer that is no longer wanted, or that belongs to another account, is not
        // stored, yet the read still finishes as successful because the request itself worked.
        if (ok && held && read.wanted() && accountId == usableAccountId())
            held->set(*model);
        read.finish(ok);
    });
    if (voucher)
        OVRINTradeQueryNetServicezqv::getVoucherHoldPositionDetail<OVRINTradePositionDetailModelPtr>(key, std::move(answered));
    else
        OVRINTradeQueryNetServicezqv::getHoldPositionDetail<OVRINTradePositionDetailModelPtr>(key, std::move(answered));
}

// ---- the user's own changes ---------------------------------------------------------------

void TradeBook::removePosition(qint64 orderId) {
    // The cache is rewritten only when a row really left the list, so that the next first screen
    // does not bring the closed position back.
    if (m_positions.remove(key(orderId)))
        OVRINCacheManager::sharedManager().set(kTradePositionCache, m_positions.items());
}

void TradeBook::updatePosition(qint64 orderId, const QString& lots, const QString& sl, const QString& tp) {
    const OVRINTradePositionModelPtr position = m_positions.find(key(orderId));
    if (!position)
        return;
    position->sl = sl;
    position->tp = tp;
    // New stops alone leave the calculated figures as they are. The lots are compared as text, so
    // "0.10" against "0.1" counts as a change and only costs one more calculation.
    if (position->volume != lots) {
        position->volume = lots;
        position->calcute();
    }
    // The edits went through the shared pointer, which the list cannot notice by itself.
    m_positions.touch();
}

void TradeBook::removePending(qint64 orderId) {
    if (m_pending.remove(key(orderId)))
        OVRINCacheManager::sharedManager().set(kTradePendingCache, m_pending.items());
}

void TradeBook::updatePending(qint64 orderId, const QString& pendingPrice, const QString& sl, const QString& tp) {
    const OVRINTradePendingModelPtr order = m_pending.find(key(orderId));
    if (!order)
        return;
    order->pendingPrice = pendingPrice;
    order->sl = sl;
    order->tp = tp;
    m_pending.touch();
}

// ---- prices -------------------------------------------------------------------------------------

trade_capital::RepriceOutcome TradeBook::reprice(const OVRINLatestQuotationModelzqv& tick, const Repriced& repriced) {
    const trade_capital::RepriceOutcome outcome = trade_capital::repriceWithTick(m_positions.items(), tick, repriced);
    // Repricing changes the position objects without touching the list, so the totals are applied
    // here explicitly, and only after a tick that matched a held position.
    if (outcome.matched)
        TradeAccounts::shared().applyFloatingProfit(m_positions.items());
    return outcome;
}

trade_capital::RepriceOutcome TradeBook::reprice(const OVRINLatestRateModelzqv& rate, const Repriced& repriced) {
    const trade_capital::RepriceOutcome outcome = trade_capital::repriceWithRate(m_positions.items(), rate, repriced);
    if (outcome.matched)
        TradeAccounts::shared().applyFloatingProfit(m_positions.items());
    return outcome;
}

// ---- the account ---------------------------------------------------------------------------

void TradeBook::startFrom(const QList<OVRINTradePositionModelPtr>& cachedPositions,
                          const QList<OVRINTradePendingModelPtr>& cachedPending) {
    // Recorded so that a later followAccount() with this same account returns early and keeps the
    // cached rows.
    m_accountId = usableAccountId();
    // Rows already known are newer than the cache and stay. An empty cache is not put in either,
    // so the list is not taken as known to be empty before the server has answered.
    if (!m_positions.isKnown() && !cachedPositions.isEmpty())
        m_positions.replace(cachedPositions);
    if (!m_pending.isKnown() && !cachedPending.isEmpty())
        m_pending.replace(cachedPending);
}

void TradeBook::followAccount(const QString& accountId) {
    if (accountId == m_accountId)
        return;
    m_accountId = accountId;
    // Details are emptied in place, since screens may still hold references from positionDetail().
    // Unlike the lists, they are not read again here.
    for (const auto& detail : std::as_const(m_details))
        detail->clear();
    for (LiveState* state : {static_cast<LiveState*>(&m_positions), static_cast<LiveState*>(&m_pending)}) {
        // Taken before clear(), so that it tells whether the list was in use for the previous
        // account; a list nobody asked for is emptied without a new request.
        const bool followed = state->isAsked();
        state->clear();
        if (followed)
            state->refresh(RefreshCause::OwnAction);
    }
}

void TradeBook::clear() {
    // With the identifier forgotten, signing in again to the same account counts as a change:
    // after "7" is cleared, followAccount("7") no longer returns early.
    m_accountId.clear();
    for (const auto& detail : std::as_const(m_details))
        detail->clear();
    m_positions.clear();
    m_pending.clear();
}

// ---- readers --------------------------------------------------------------------------------

void TradeBook::readPositions(LiveRead read) {
    const QString accountId = usableAccountId();
    if (accountId.isEmpty()) {
        // Nothing to read: no position is held without a usable account.
        if (!m_positions.items().isEmpty() || !m_positions.isKnown())
            m_positions.replace({});
        // Finished as a success, because an empty book is the right state without an account. A
        // list already known to be empty is not replaced again.
        read.finish(true);
        return;
    }
    // The request carries no account, so the identifier noted above is the only way to tell on
    // arrival whether the user has switched in the meantime.
    OVRINTradeQueryNetServicezqv::ovrin_getHoldPositionListWithModelClass(
        platform::guarded(this, [this, read, accountId](const OVRINResponseResultzqv& result) {
            // An answer for an account no longer current is not taken.
            if (result.isSuccess() && read.wanted() && accountId == usableAccountId()) {
                const auto* list = result.responseDataAs<QList<OVRINTradePositionModelPtr>>();
                // A successful answer without a list means no open positions and empties the book,
                // and the cache with it.
                m_positions.replace(list ? *list : QList<OVRINTradePositionModelPtr>{});
                OVRINCacheManager::sharedManager().set(kTradePositionCache, m_positions.items());
            }
            read.finish(result.isSuccess());
        }));
}

// Follows the same steps as readPositions(), with the pending list and its own cache.
void TradeBook::readPending(LiveRead read) {
    const QString accountId = usableAccountId();
    if (accountId.isEmpty()) {
        // Nothing to read: no order is held without a usable account.
        if (!m_pending.items().isEmpty() || !m_pending.isKnown())
            m_pending.replace({});
        read.finish(true);
        return;
    }
    OVRINTradeQueryNetServicezqv::ovrin_getPendingListWithModelClass<OVRINTradePendingModelPtr>(
        platform::guarded(this, [this, read, accountId](const OVRINResponseResultzqv& result) {
            // An answer for an account no longer current is not taken.
            if (result.isSuccess() && read.wanted() && accountId == usableAccountId()) {
                const auto* list = result.responseDataAs<QList<OVRINTradePendingModelPtr>>();
                m_pending.replace(list ? *list : QList<OVRINTradePendingModelPtr>{});
                OVRINCacheManager::sharedManager().set(kTradePendingCache, m_pending.items());
            }
            read.finish(result.isSuccess());
        }));
}
