/*
 * Reads closed deals and fund flow page by page through one routine, readHistoryPage(), which ties
 * each answer to the account it was asked for. The constructor connects the two lists to their
 * requests, to positions ending in TradeBook and to the first-screen caches. Details of single
 * deals are made when asked for and kept by deal id. startFrom() records the account, so that
 * followAccount() for the same one leaves the cached rows alone.
 */
#include "trade/core/deals/AccountHistory.h"

#include "services/cache/OVRINCacheManager.h"
#include "market/core/usertopic/UserTopic.h"
#include "platform/core/Guarded.h"
#include "trade/core/account/OVRINTradeQueryNetServicezqv.h"
#include "trade/core/account/TradeAccounts.h"
#include "trade/core/account/TradeCaches.h"
#include "trade/core/book/TradeBook.h"

#include <memory>

namespace {

std::unique_ptr<AccountHistory>& sharedHistorySlot() {
    static std::unique_ptr<AccountHistory> history;
    return history;
}

QString historyAccountId() {
    const TradeAccounts& accounts = TradeAccounts::shared();
    return accounts.hasAccount() ? accounts.currentAccountId() : QString();
}

QString keyOfDeal(const OVRINTradeClosePositionModelzqv& deal) { return QString::number(deal.dealId); }

// A movement is keyed by its content: time 5, type "A", amount "10" and text "x" give "5|A|10|x".
// The four texts go in with a single arg() call, so a "%1" inside the description is not itself
// replaced.
QString keyOfFlow(const OVRINCapitalFlowModelzqv& flow) {
    return QStringLiteral("%1|%2|%3|%4").arg(QString::number(qint64(flow.time)), flow.type, flow.amount, flow.desc);
}

// One page of a history list of the account usable now; nothing to read without one.
template <class Model, class Request>
void readHistoryPage(QObject* owner, const typename LivePagedList<Model>::PageAsk& ask,
                     typename LivePagedList<Model>::PageAnswer answer, Request request) {
    const QString accountId = historyAccountId();
    if (accountId.isEmpty()) {
        // No account is a complete, empty history: success, no rows and no further page, so
        // nothing is left to ask for.
        answer(true, {}, false);
        return;
    }
    request(ask.number, ask.size, platform::guarded(owner, [answer, accountId](const OVRINResponseResultzqv& result) {
        // An answer for an account no longer current is not taken.
        if (!result.isSuccess() || accountId != historyAccountId()) {
            // A page for another account is answered as failed, not as empty, because an empty
            // success would read as the end of the current account's history.
            answer(false, {}, false);
            return;
        }
        const auto* rows = result.responseDataAs<QList<Model>>();
        // Success without rows becomes an empty page; whether another page follows is taken from
        // the server's haveNext, not from the number of rows.
        answer(true, rows ? *rows : QList<Model>{}, result.haveNext);
    }));
}

} // namespace

AccountHistory& AccountHistory::shared() {
    auto& slot = sharedHistorySlot();
    if (!slot)
        slot.reset(new AccountHistory);
    return *slot;
}

void AccountHistory::resetShared() { sharedHistorySlot().reset(); }

// Making the history also makes the shared TradeBook, whose positions it listens to.
AccountHistory::AccountHistory()
    : m_deals(&keyOfDeal, kPageSize,
              [this](const LivePagedList<OVRINTradeClosePositionModelzqv>::PageAsk& ask,
                     LivePagedList<OVRINTradeClosePositionModelzqv>::PageAnswer answer) {
                  readHistoryPage<OVRINTradeClosePositionModelzqv>(
                      this, ask, std::move(answer), [](unsigned p, unsigned size, auto done) {
                          OVRINTradeQueryNetServicezqv::getClosePositionListFrom<OVRINTradeClosePositionModelzqv>(0, p, size, 0,
                                                                                                                std::move(done));
                      });
              }),
      m_flows(&keyOfFlow, kPageSize,
              [this](const LivePagedList<OVRINCapitalFlowModelzqv>::PageAsk& ask,
                     LivePagedList<OVRINCapitalFlowModelzqv>::PageAnswer answer) {
                  readHistoryPage<OVRINCapitalFlowModelzqv>(
                      this, ask, std::move(answer), [](unsigned p, unsigned size, auto done) {
                          OVRINTradeQueryNetServicezqv::getCapitalListFrom<OVRINCapitalFlowModelzqv>(0, p, size, 0,
                                                                                                     std::move(done));
                      });
              }) {
    // A position the server ended (closed anywhere) left a deal and the money it made: the
    // lists followed read again.
    connect(&TradeBook::shared().positions(), &LiveState::ended, this, [this] {
        m_deals.serverChanged();
        m_flows.serverChanged();
    });
    // The first screen shows the lists as last read.
    connect(&m_deals, &LiveState::changed, this, [this] {
        // A list that is emptied on sign-out or an account switch is not known, and without this
        // check it could overwrite the cached rows with nothing.
        if (m_deals.isKnown())
            OVRINCacheManager::sharedManager().set(kTradePositionHistoryCache, m_deals.items());
    });
    connect(&m_flows, &LiveState::changed, this, [this] {
        if (m_flows.isKnown())
            OVRINCacheManager::sharedManager().set(kTradeCapitalFlowCache, m_flows.items());
    });
}

LiveValue<std::optional<OVRINTradeClosePositionDetailModelzqv>>& AccountHistory::dealDetail(qint64 dealId) {
    using Detail = LiveValue<std::optional<OVRINTradeClosePositionDetailModelzqv>>;
    std::shared_ptr<Detail>& detail = m_details[dealId];
    if (!detail) {
        // Only the deal id is captured, and the detail is looked up when the read runs, so the
        // detail does not own itself through its reader.
        detail = std::make_shared<Detail>([this, dealId](LiveRead read) {
            const std::shared_ptr<Detail> held = m_details.value(dealId);
            const QString accountId = historyAccountId();
            if (!held || accountId.isEmpty()) {
                read.finish(false);
                return;
            }
            // The answer holds the detail's shared pointer, which keeps it alive until the server
            // replies; no further check of it is needed there.
            OVRINTradeQueryNetServicezqv::getClosePositionDetail<OVRINTradeClosePositionDetailModelzqv>(
                dealId, platform::guarded(this, [held, read, accountId](const OVRINResponseResultzqv& result) {
                    const auto* deal = result.responseDataAs<OVRINTradeClosePositionDetailModelzqv>();
                    const bool ok = result.isSuccess() && deal;
                    // The value is stored only for a read still wanted and an unchanged account,
                    // while finish() reports how the request itself went.
                    if (ok && read.wanted() && accountId == historyAccountId())
                        held->set(*deal);
                    read.finish(ok);
                }));
        });
        detail->followLink(UserTopic::shared().link());
    }
    return *detail;
}

void AccountHistory::startFrom(const QList<OVRINTradeClosePositionModelzqv>& cachedDeals,
                             const QList<OVRINCapitalFlowModelzqv>& cachedFlows) {
    m_accountId = historyAccountId();
    // Cached rows fill only a list the server has not answered yet, and an empty cache leaves it
    // unknown.
    if (!m_deals.isKnown() && !cachedDeals.isEmpty())
        m_deals.replace(cachedDeals);
    if (!m_flows.isKnown() && !cachedFlows.isEmpty())
        m_flows.replace(cachedFlows);
}

void AccountHistory::followAccount(const QString& accountId) {
    if (accountId == m_accountId)
        return;
    m_accountId = accountId;
    // Each detail is emptied but stays in the hash, so references given out by dealDetail() remain
    // valid.
    for (const auto& detail : std::as_const(m_details))
        detail->clear();
    for (LiveState* state : {static_cast<LiveState*>(&m_deals), static_cast<LiveState*>(&m_flows)}) {
        // Must be read before clear(), as it decides whether the emptied list is asked for again
        // under the new account.
        const bool followed = state->isAsked();
        state->clear();
        if (followed)
            state->refresh(RefreshCause::OwnAction);
    }
}

void AccountHistory::clear() {
    // Forgetting the account makes the next followAccount() with a real identifier take effect,
    // even for the account that was just signed out.
    m_accountId.clear();
    for (const auto& detail : std::as_const(m_details))
        detail->clear();
    m_deals.clear();
    m_flows.clear();
}
