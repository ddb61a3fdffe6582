// The pending orders of the current account: one list for the whole app, read again on
// every ask (a newer ask while a request runs sends one more after it) and told to the
// listeners after each answer.

#include "app/services/cache/OVRINCacheManager.h"
#include "platform/core/Guarded.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/account/OVRINTradeQueryNetServicezqv.h"
#include "trade/core/account/TradeCaches.h"

#include <utility>

void OVRINTradeAccountManagerzqv::ovrin_asyncPendingList(PendingCompletion completion) {
    if (!hasAccount()) {
        if (completion) {
            OVRINResponseResultzqv refused;
            refused.responseCode = -1;
            completion(refused);
        }
        return;
    }
    m_pendingAsked = true;
    if (completion)
        m_pendingWaiters.append(std::move(completion));
    if (!m_pendingAccountId.isEmpty()) {
        // The running request may have left before the change this ask is about.
        m_pendingAgain = true;
        return;
    }
    sendPendingRequest();
}

void OVRINTradeAccountManagerzqv::sendPendingRequest() {
    m_pendingAccountId = currentAccountId();
    m_pendingAgain = false;
    m_pendingTask = OVRINTradeQueryNetServicezqv::ovrin_getPendingListWithModelClass<OVRINTradePendingModelPtr>(
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            const QString askedFor = std::exchange(m_pendingAccountId, QString());
            m_pendingTask.reset();
            if (askedFor != currentAccountId() || m_pendingAgain) {
                // An older answer: the account changed, or something changed since it left.
                if (hasAccount()) {
                    sendPendingRequest();
                    return;
                }
                OVRINResponseResultzqv refused;
                refused.responseCode = -1;
                for (const PendingCompletion& waiter : std::exchange(m_pendingWaiters, {}))
                    waiter(refused);
                return;
            }
            if (result.isSuccess()) {
                const auto* list = result.responseDataAs<QList<OVRINTradePendingModelPtr>>();
                m_pendingArray = list ? *list : QList<OVRINTradePendingModelPtr>{};
                OVRINCacheManager::sharedManager().set(kTradePendingCache, m_pendingArray);
            }
            for (const PendingCompletion& waiter : std::exchange(m_pendingWaiters, {}))
                waiter(result);
            if (result.isSuccess())
                tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerPendingListChanged, m_pendingArray);
        }));
}

void OVRINTradeAccountManagerzqv::removePending(qint64 orderId) {
    const qsizetype removed = m_pendingArray.removeIf(
        [orderId](const OVRINTradePendingModelPtr& order) { return order && order->orderId == orderId; });
    if (removed == 0)
        return;
    OVRINCacheManager::sharedManager().set(kTradePendingCache, m_pendingArray);
    tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerPendingListChanged, m_pendingArray);
}
