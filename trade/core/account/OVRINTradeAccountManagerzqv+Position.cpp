// The positions and capital of the current account, handed on to the book (TradeBook) and
// the accounts (TradeAccounts): reads, the 30-second rhythm, the repricing by ticks and
// rates and the floating totals.

#include "services/cache/OVRINCacheManager.h"
#include "foundation/util/OVRINDispatchGroupzqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/MainQueue.h"
#include "platform/core/Timer.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/account/TradeCaches.h"
#include "trade/core/book/TradeBook.h"

#include <chrono>
#include <utility>

OVRINTradeCapitalModelPtr OVRINTradeAccountManagerzqv::capitalModel() const { return TradeAccounts::shared().capital().value(); }

QList<OVRINTradePositionModelPtr> OVRINTradeAccountManagerzqv::positionArray() const {
    return TradeBook::shared().positions().items();
}

// Lets a screen tell an empty list after a failed read from an account that has no positions.
bool OVRINTradeAccountManagerzqv::positionListFailed() const {
    return TradeBook::shared().positions().status() == LiveStatus::Failed;
}

void OVRINTradeAccountManagerzqv::ovrin_asyncPositonListOnCompletionBlock(PositionsCompletion completion) {
    LiveList<OVRINTradePositionModelPtr>& positions = TradeBook::shared().positions();
    // Without an account the caller gets an empty list at once, inside this call. While a read is
    // still running the request goes on to the list's refresh instead.
    if (!hasAccount() && !positions.isReading()) {
        if (completion)
            completion({});
        return;
    }
    // The read's outcome is not passed on: after a failure the completion gets whatever the book
    // holds then, and positionListFailed tells the difference.
    positions.refresh(RefreshCause::Rhythm, [completion = std::move(completion)](bool) {
        if (completion)
            completion(TradeBook::shared().positions().items());
    });
}

void OVRINTradeAccountManagerzqv::ovrin_getMTAccountCapitalOnCompletionBlock(CapitalCompletion completion) {
    LiveValue<OVRINTradeCapitalModelPtr>& capital = TradeAccounts::shared().capital();
    // The capital of an account under review is read too: its deposits show before its
    // identity is approved.
    if (!hasCapitalAccount() && !capital.isReading()) {
        // False stands for both "no account to read" and a failed read; in the first case it comes
        // before this method returns.
        if (completion)
            completion(false);
        return;
    }
    capital.refresh(RefreshCause::Rhythm, [completion = std::move(completion)](bool ok) {
        if (completion)
            completion(ok);
    });
}

void OVRINTradeAccountManagerzqv::asyncPositionAndCapital() {
    ovrin_asyncPositonListOnCompletionBlock([](const QList<OVRINTradePositionModelPtr>&) {});
    ovrin_getMTAccountCapitalOnCompletionBlock([](bool) {});
}

// Calls back once both reads have answered, whether or not they succeeded, so the completion is no
// proof of fresh figures.
void OVRINTradeAccountManagerzqv::asyncPositionAndCapital(std::function<void()> completion) {
    OVRINDispatchGroupzqv group;
    // Each enter comes before its read, because without an account the read's callback runs inside
    // the call and its leave would otherwise come first.
    group.enter();
    ovrin_asyncPositonListOnCompletionBlock([group](const QList<OVRINTradePositionModelPtr>&) mutable { group.leave(); });
    group.enter();
    ovrin_getMTAccountCapitalOnCompletionBlock([group](bool) mutable { group.leave(); });
    group.notify([completion = std::move(completion)] {
        if (completion)
            completion();
    });
}

// Works from the positions the book holds now and starts no read.
void OVRINTradeAccountManagerzqv::ovrin_calcuteTotalProfit() {
    TradeAccounts::shared().applyFloatingProfit(positionArray());
}

void OVRINTradeAccountManagerzqv::scheduleCapitalCacheWrite() {
    // Ticks recalculate many times a second; the stored copy follows once a second. The
    // capital is stored per account: a write that finds another account current by then
    // is left out, so one account's figures never land under another's.
    if (m_capitalCacheWritePending)
        return;
    // One waiting write serves all the calls made meanwhile: ten ticks within the delay lead to
    // one write, and as capitalModel() is read when the write runs, it stores the latest figures.
    m_capitalCacheWritePending = true;
    platform::MainQueue::after(
        kCapitalCacheDelay,
        [this, accountId = currentAccountId()] {
            // Cleared before the account is compared, so a write left out after a switch of
            // account doesn't block the later ones.
            m_capitalCacheWritePending = false;
            if (accountId == currentAccountId())
                OVRINCacheManager::sharedManager().set(kTradeCapitalCache, capitalModel());
        },
        this);
}

void OVRINTradeAccountManagerzqv::removePosition(const OVRINTradePositionModelPtr& position) {
    // A position the book no longer holds is ignored, so removing it twice leads to one capital
    // read.
    if (!position || !TradeBook::shared().positions().holds(TradeBook::key(position->orderId)))
        return;
    TradeBook::shared().removePosition(position->orderId);
    TradeAccounts::shared().capital().refresh(RefreshCause::OwnAction);
}

void OVRINTradeAccountManagerzqv::updatePosition(qint64 orderId, const QString& lots, const QString& sl, const QString& tp) {
    const OVRINTradePositionModelPtr held = TradeBook::shared().positions().find(TradeBook::key(orderId));
    if (!held)
        return;
    // Compared before the update, since the book may edit the held object itself and the old
    // volume would be lost. The comparison is of texts: "0.1" and "0.10" count as different, which
    // costs one extra capital read.
    const bool lotsChanged = held->volume != lots;
    TradeBook::shared().updatePosition(orderId, lots, sl, tp);
    // A change of only the stop-loss or take-profit leaves the capital unread.
    if (lotsChanged)
        TradeAccounts::shared().capital().refresh(RefreshCause::OwnAction);
}

// ---- refresh timer ------------------------------------------------------------------------

void OVRINTradeAccountManagerzqv::ovrin_addTimer() {
    // A second call keeps the running timer and its rhythm, so there is never a second one beside
    // it.
    if (m_timer)
        return;
    m_timer = platform::Timer::scheduled(kRefreshInterval, true, this, [this] { ovrin_handlerTimer(); });
}

void OVRINTradeAccountManagerzqv::ovrin_removeTimer() {
    if (!m_timer)
        return;
    // Stopped before it is let go, and the empty pointer lets ovrin_addTimer start a new one.
    m_timer->invalidate();
    m_timer.reset();
}

void OVRINTradeAccountManagerzqv::ovrin_handlerTimer() {
    // The timer keeps running without an account and does its work again once there is one.
    if (!hasAccount())
        return;
    asyncPositionAndCapital();
    // Doesn't wait for the reads just started; the totals come from the positions held at this
    // moment.
    ovrin_calcuteTotalProfit();
}

// ---- market socket --------------------------------------------------------------------------

void OVRINTradeAccountManagerzqv::ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) {
    if (positionArray().isEmpty() || quotation.s.isEmpty())
        return;
    const trade_capital::RepriceOutcome outcome =
        TradeBook::shared().reprice(quotation, [this](const OVRINTradePositionModelPtr& position) {
            tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerPositionChanged, position);
        });
    // A crossed stop runs the timer's work at once, so positions and capital are read without
    // waiting for the next round.
    if (outcome.crossedStop)
        ovrin_handlerTimer();
}

void OVRINTradeAccountManagerzqv::ovrin_socket_onReceivedLatestRate(const OVRINLatestRateModelzqv& rate) {
    if (positionArray().isEmpty() || rate.c.isEmpty())
        return;
    // Listeners hear of each position the book reports as repriced; unlike a quotation, a rate
    // starts no reads here.
    TradeBook::shared().reprice(rate, [this](const OVRINTradePositionModelPtr& position) {
        tell(&OVRINAccountManagerProtocol::ovrin_onMTAccountManagerPositionChanged, position);
    });
}
