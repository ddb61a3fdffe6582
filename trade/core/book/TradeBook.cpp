#include "trade/core/book/TradeBook.h"

#include "app/services/cache/OVRINCacheManager.h"
#include "platform/core/Guarded.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/account/OVRINTradeQueryNetServicezqv.h"
#include "trade/core/account/TradeCaches.h"

#include <memory>

namespace {

std::unique_ptr<TradeBook>& sharedBookSlot() {
    static std::unique_ptr<TradeBook> book;
    return book;
}

// The account the book may read for: the current one when it is usable.
QString usableAccountId() {
    const OVRINTradeAccountManagerzqv& accounts = OVRINTradeAccountManagerzqv::shardManager();
    return accounts.hasAccount() ? accounts.currentAccountId() : QString();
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
    : m_pending([](const OVRINTradePendingModelPtr& order) { return order ? key(order->orderId) : QString(); },
                [this](LiveRead read) { readPending(std::move(read)); }) {}

void TradeBook::startFrom(const QList<OVRINTradePendingModelPtr>& cachedPending) {
    if (!m_pending.isKnown() && !cachedPending.isEmpty())
        m_pending.replace(cachedPending);
}

void TradeBook::followAccount(const QString& accountId) {
    if (accountId == m_accountId)
        return;
    m_accountId = accountId;
    const bool followed = m_pending.isAsked();
    m_pending.clear();
    if (followed)
        m_pending.refresh(RefreshCause::OwnAction);
}

void TradeBook::clear() {
    m_accountId.clear();
    m_pending.clear();
}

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
