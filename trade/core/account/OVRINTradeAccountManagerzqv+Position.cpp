// The positions and capital of the current account: fetches, the refresh timer, the
// repricing by ticks and rates and the recalculation of the totals.

#include "app/services/cache/OVRINCacheManager.h"
#include "trade/core/account/TradeCaches.h"
#include "foundation/util/OVRINDispatchGroupzqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/MainQueue.h"
#include "platform/core/Timer.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/account/OVRINTradeAccountNetServicezqv.h"
#include "trade/core/account/OVRINTradeCapitalMath.h"
#include "trade/core/account/OVRINTradeQueryNetServicezqv.h"

#include <chrono>
#include <utility>

void OVRINTradeAccountManagerzqv::ovrin_asyncPositonListOnCompletionBlock(PositionsCompletion completion) {
    if (!m_positionAccountId.isEmpty()) {
        if (completion)
            m_positionWaiters.append(std::move(completion));
        return;
    }
    if (!hasAccount()) {
        if (completion)
            completion({});
        return;
    }
    if (completion)
        m_positionWaiters.append(std::move(completion));
    sendPositionRequest();
}

void OVRINTradeAccountManagerzqv::sendPositionRequest() {
    m_positionAccountId = currentAccountId();
    m_positionTask = OVRINTradeQueryNetServicezqv::ovrin_getHoldPositionListWithModelClass(
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            const QString askedFor = m_positionAccountId;
            m_positionAccountId.clear();
            m_positionTask.reset();
            // The server changed the positions after this request left: the waiters get the
            // answer of one more.
            if (std::exchange(m_positionAgain, false) && askedFor == currentAccountId() && hasAccount()) {
                sendPositionRequest();
                return;
            }
            if (askedFor != currentAccountId()) {
                // The list of an account that is no longer current: ask for the current one.
                if (hasAccount()) {
                    sendPositionRequest();
                } else {
                    const QList<PositionsCompletion> waiters = std::exchange(m_positionWaiters, {});
                    for (const PositionsCompletion& waiter : waiters)
                        waiter({});
                }
                return;
            }
            m_positionListFailed = !result.isSuccess();
            if (result.isSuccess()) {
                const auto* list = result.responseDataAs<QList<OVRINTradePositionModelPtr>>();
                m_positionArray = list ? *list : QList<OVRINTradePositionModelPtr>{};
                OVRINCacheManager::sharedManager().set(kTradePositionCache, m_positionArray);
                ovrin_calcuteTotalProfit();
            }
            finishPositionWaiters();
            tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerPositionListChanged, m_positionArray);
        }));
}

void OVRINTradeAccountManagerzqv::finishPositionWaiters() {
    const QList<PositionsCompletion> waiters = std::exchange(m_positionWaiters, {});
    for (const PositionsCompletion& waiter : waiters)
        waiter(m_positionArray);
}

void OVRINTradeAccountManagerzqv::ovrin_getMTAccountCapitalOnCompletionBlock(CapitalCompletion completion) {
    if (!m_capitalAccountId.isEmpty()) {
        if (completion)
            m_capitalWaiters.append(std::move(completion));
        return;
    }
    // The capital of an account under review is read too: its deposits show before its
    // identity is approved.
    if (!hasCapitalAccount()) {
        if (completion)
            completion(false);
        return;
    }
    if (completion)
        m_capitalWaiters.append(std::move(completion));
    sendCapitalRequest();
}

void OVRINTradeAccountManagerzqv::sendCapitalRequest() {
    m_capitalAccountId = currentAccountId();
    m_capitalTask = OVRINTradeAccountNetServicezqv::getMTAccountCapital(
        m_capitalAccountId, platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            const QString askedFor = m_capitalAccountId;
            m_capitalAccountId.clear();
            m_capitalTask.reset();
            if (std::exchange(m_capitalAgain, false) && askedFor == currentAccountId() && hasCapitalAccount()) {
                sendCapitalRequest();
                return;
            }
            if (askedFor != currentAccountId()) {
                if (hasCapitalAccount())
                    sendCapitalRequest();
                else
                    finishCapitalWaiters(false);
                return;
            }
            if (result.isSuccess()) {
                const auto* capital = result.responseDataAs<OVRINTradeCapitalModelPtr>();
                m_capitalModel = capital ? *capital : nullptr;
            }
            finishCapitalWaiters(result.isSuccess());
            tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerCapitalChanged, m_capitalModel);
        }));
}

void OVRINTradeAccountManagerzqv::finishCapitalWaiters(bool success) {
    const QList<CapitalCompletion> waiters = std::exchange(m_capitalWaiters, {});
    for (const CapitalCompletion& waiter : waiters)
        waiter(success);
}

void OVRINTradeAccountManagerzqv::asyncPositionAndCapital() {
    ovrin_asyncPositonListOnCompletionBlock([](const QList<OVRINTradePositionModelPtr>&) {});
    ovrin_getMTAccountCapitalOnCompletionBlock([](bool) {});
}

void OVRINTradeAccountManagerzqv::asyncPositionAndCapital(std::function<void()> completion) {
    OVRINDispatchGroupzqv group;
    group.enter();
    ovrin_asyncPositonListOnCompletionBlock([group](const QList<OVRINTradePositionModelPtr>&) mutable { group.leave(); });
    group.enter();
    ovrin_getMTAccountCapitalOnCompletionBlock([group](bool) mutable { group.leave(); });
    group.notify([completion = std::move(completion)] {
        if (completion)
            completion();
    });
}

void OVRINTradeAccountManagerzqv::ovrin_calcuteTotalProfit() {
    if (!m_capitalModel)
        return;
    trade_capital::applyFloatingProfit(*m_capitalModel, m_positionArray);
    scheduleCapitalCacheWrite();
    tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerCapitalChanged, m_capitalModel);
}

void OVRINTradeAccountManagerzqv::scheduleCapitalCacheWrite() {
    // Ticks recalculate many times a second; the stored copy follows once a second. The
    // capital is stored per account: a write that finds another account current by then
    // is left out, so one account's figures never land under another's.
    if (m_capitalCacheWritePending)
        return;
    m_capitalCacheWritePending = true;
    platform::MainQueue::after(
        kCapitalCacheDelay,
        [this, accountId = currentAccountId()] {
            m_capitalCacheWritePending = false;
            if (accountId == currentAccountId())
                OVRINCacheManager::sharedManager().set(kTradeCapitalCache, m_capitalModel);
        },
        this);
}

void OVRINTradeAccountManagerzqv::removePosition(const OVRINTradePositionModelPtr& position) {
    if (!position)
        return;
    const qint64 orderId = position->orderId;
    const qsizetype removed = m_positionArray.removeIf(
        [orderId](const OVRINTradePositionModelPtr& held) { return held && held->orderId == orderId; });
    if (removed == 0)
        return;
    ovrin_calcuteTotalProfit();
    ovrin_getMTAccountCapitalOnCompletionBlock([](bool) {});
    tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerPositionListChanged, m_positionArray);
}

void OVRINTradeAccountManagerzqv::updatePosition(qint64 orderId, const QString& lots, const QString& sl,
                                                 const QString& tp) {
    const auto it = std::find_if(m_positionArray.cbegin(), m_positionArray.cend(),
                                 [orderId](const OVRINTradePositionModelPtr& held) { return held && held->orderId == orderId; });
    if (it == m_positionArray.cend())
        return;
    OVRINTradePositionModelzqv& position = **it;
    position.sl = sl;
    position.tp = tp;
    if (position.volume != lots) {
        position.volume = lots;
        position.calcute();
        ovrin_getMTAccountCapitalOnCompletionBlock([](bool) {});
    }
    ovrin_calcuteTotalProfit();
    tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerPositionListChanged, m_positionArray);
}

// ---- refresh timer ------------------------------------------------------------------------

void OVRINTradeAccountManagerzqv::ovrin_addTimer() {
    if (m_timer)
        return;
    m_timer = platform::Timer::scheduled(kRefreshInterval, true, this, [this] { ovrin_handlerTimer(); });
}

void OVRINTradeAccountManagerzqv::ovrin_removeTimer() {
    if (!m_timer)
        return;
    m_timer->invalidate();
    m_timer.reset();
}

void OVRINTradeAccountManagerzqv::ovrin_handlerTimer() {
    if (!hasAccount())
        return;
    asyncPositionAndCapital();
    ovrin_calcuteTotalProfit();
}

// ---- market socket --------------------------------------------------------------------------

void OVRINTradeAccountManagerzqv::ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) {
    if (m_positionArray.isEmpty() || quotation.s.isEmpty())
        return;
    const trade_capital::RepriceOutcome outcome = trade_capital::repriceWithTick(
        m_positionArray, quotation, [this](const OVRINTradePositionModelPtr& position) {
            tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerPositionChanged, position);
        });
    if (!outcome.matched)
        return;
    ovrin_calcuteTotalProfit();
    if (outcome.crossedStop)
        ovrin_handlerTimer();
}

void OVRINTradeAccountManagerzqv::ovrin_socket_onReceivedLatestRate(const OVRINLatestRateModelzqv& rate) {
    if (m_positionArray.isEmpty() || rate.c.isEmpty())
        return;
    const trade_capital::RepriceOutcome outcome =
        trade_capital::repriceWithRate(m_positionArray, rate, [this](const OVRINTradePositionModelPtr& position) {
            tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerPositionChanged, position);
        });
    if (outcome.matched)
        ovrin_calcuteTotalProfit();
}
