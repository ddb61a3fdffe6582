/*
 * Turns fetches and quote events into one running set of demo totals. A fetch replaces the stored
 * capital and positions, and ticks and rates then reprice those same positions in place. Changes
 * from either source go through calculateProfit, which recomputes the totals and tells the
 * listener. Two flags keep one fetch running at a time and fold requests made meanwhile into a
 * single follow-up.
 */
#include "trade/core/account/OVRINTradeDemoAccountManager.h"

#include "foundation/util/OVRINDispatchGroupzqv.h"
#include "market/core/socket/OVRINDemoQuotationSocket.h"
#include "platform/core/Guarded.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/account/OVRINTradeAccountNetServicezqv.h"
#include "trade/core/account/OVRINTradeCapitalMath.h"
#include "trade/core/account/OVRINTradeQueryNetServicezqv.h"

OVRINTradeDemoAccountManager::OVRINTradeDemoAccountManager() {
    OVRINTradeAccountManagerzqv::shardManager().addDelegate(this);
    socket();
    request();
}

OVRINTradeDemoAccountManager::~OVRINTradeDemoAccountManager() {
    OVRINTradeAccountManagerzqv::shardManager().removeDelegate(this);
}

OVRINDemoQuotationSocket& OVRINTradeDemoAccountManager::socket() {
    if (!m_socket) {
        const OVRINTradeAccountModelPtr demo = OVRINTradeAccountManagerzqv::shardManager().demoAccount();
        m_socket = std::make_unique<OVRINDemoQuotationSocket>(demo ? demo->groupId : QString(), this);
    }
    return *m_socket;
}

void OVRINTradeDemoAccountManager::request() {
    // Three calls during one fetch set the same flag and so cause one more fetch, not three.
    if (m_requesting) {
        m_requestAgain = true;
        return;
    }
    const OVRINTradeAccountModelPtr demo = OVRINTradeAccountManagerzqv::shardManager().demoAccount();
    if (!demo) {
        calculateProfit();
        return;
    }
    m_requesting = true;
    OVRINDispatchGroupzqv group;
    // Each request enters the group before it starts and leaves on success and failure alike; a
    // missed leave would hold back the notify block and keep m_requesting set.
    group.enter();
    OVRINTradeAccountNetServicezqv::getMTAccountCapital(
        demo->accountId, platform::guarded(this, [this, group](const OVRINResponseResultzqv& result) mutable {
            // A failed read keeps the last capital, so the totals can still be recalculated from
            // it.
            if (result.isSuccess())
                if (const auto* capital = result.responseDataAs<OVRINTradeCapitalModelPtr>())
                    m_capitalModel = *capital;
            group.leave();
        }));
    group.enter();
    OVRINTradeQueryNetServicezqv::ovrin_getHoldPositionListWithModelClass(
        demo->accountId, platform::guarded(this, [this, group](const OVRINResponseResultzqv& result) mutable {
            if (result.isSuccess()) {
                const auto* list = result.responseDataAs<QList<OVRINTradePositionModelPtr>>();
                // A success without a list empties the positions, whereas a failure leaves the
                // earlier ones in place.
                m_positionArray = list ? *list : QList<OVRINTradePositionModelPtr>{};
            }
            group.leave();
        }));
    group.notify(platform::guarded(this, [this] {
        // Cleared before the follow-up below, since request() would otherwise only set the flag
        // again and return.
        m_requesting = false;
        calculateProfit();
        if (std::exchange(m_requestAgain, false))
            request();
    }));
}

void OVRINTradeDemoAccountManager::calculateProfit() {
    // Writes into the shared model, so anyone holding the pointer from capitalModel() sees the new
    // totals too.
    if (m_capitalModel)
        trade_capital::applyFloatingProfit(*m_capitalModel, m_positionArray);
    if (OVRINTradeDemoAccountManagerProtocol* listener = m_delegate.get())
        listener->ovrin_onMTDemoAccountManagerCapitalChanged(m_capitalModel);
}

void OVRINTradeDemoAccountManager::ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) {
    if (m_positionArray.isEmpty() || quotation.s.isEmpty())
        return;
    const trade_capital::RepriceOutcome outcome =
        trade_capital::repriceWithTick(m_positionArray, quotation, [](const OVRINTradePositionModelPtr&) {});
    if (!outcome.matched)
        return;
    calculateProfit();
    // Checked here because request() would queue a follow-up for each such tick during a fetch.
    if (outcome.crossedStop && !m_requesting)
        request();
}

void OVRINTradeDemoAccountManager::ovrin_socket_onReceivedLatestRate(const OVRINLatestRateModelzqv& rate) {
    if (m_positionArray.isEmpty() || rate.c.isEmpty())
        return;
    // Only the match matters here, as a rate revaluation never sets crossedStop.
    if (trade_capital::repriceWithRate(m_positionArray, rate, [](const OVRINTradePositionModelPtr&) {}).matched)
        calculateProfit();
}

void OVRINTradeDemoAccountManager::ovrin_onMTAccountManagerCurrentAccountChanged() { request(); }

// The list passed in serves only as a signal; the demo positions are fetched afresh.
void OVRINTradeDemoAccountManager::ovrin_onMTAccountManagerPositionListChanged(const QList<OVRINTradePositionModelPtr>&) {
    const OVRINTradeAccountStatus status = OVRINTradeAccountManagerzqv::shardManager().status();
    if (status == OVRINTradeAccountStatus::DemoOnly || status == OVRINTradeAccountStatus::DemoCurrent)
        request();
}
