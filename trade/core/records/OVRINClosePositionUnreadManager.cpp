#include "trade/core/records/OVRINClosePositionUnreadManager.h"

#include "platform/ui/view/View.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/account/OVRINTradeQueryNetServicezqv.h"

#include <QJsonObject>
#include <memory>

namespace {

std::unique_ptr<OVRINClosePositionUnreadManager>& closedUnreadInstance() {
    static std::unique_ptr<OVRINClosePositionUnreadManager> instance;
    return instance;
}

QString closedUnreadAccountId() {
    return OVRINTradeAccountManagerzqv::shardManager().currentAccountId();
}

} // namespace

OVRINClosePositionUnreadManager& OVRINClosePositionUnreadManager::sharedManager() {
    std::unique_ptr<OVRINClosePositionUnreadManager>& instance = closedUnreadInstance();
    if (!instance)
        instance.reset(new OVRINClosePositionUnreadManager);
    return *instance;
}

void OVRINClosePositionUnreadManager::resetSharedManager() { closedUnreadInstance().reset(); }

OVRINClosePositionUnreadManager::OVRINClosePositionUnreadManager() {
    OVRINTradeAccountManagerzqv::shardManager().addDelegate(this);
}

// The trading-account manager holds its listeners weakly and skips one that is gone; at
// exit it may be gone itself, and asking for it would make a new one.
OVRINClosePositionUnreadManager::~OVRINClosePositionUnreadManager() = default;

void OVRINClosePositionUnreadManager::setHaveUnread(bool haveUnread) {
    m_haveUnread = haveUnread;
    if (!m_shownAccount.isEmpty())
        m_byAccount[m_shownAccount].haveUnread = haveUnread;
    post();
}

void OVRINClosePositionUnreadManager::setLastReadId(qint64 lastReadId) {
    m_lastReadId = lastReadId;
    m_lastReadKnown = true;
    if (!m_shownAccount.isEmpty()) {
        State& kept = m_byAccount[m_shownAccount];
        kept.lastReadId = lastReadId;
        kept.lastReadKnown = true;
    }
    post();
}

void OVRINClosePositionUnreadManager::show(const State& state) {
    m_haveUnread = state.haveUnread;
    m_lastReadId = state.lastReadId;
    m_lastReadKnown = state.lastReadKnown;
    post();
}

void OVRINClosePositionUnreadManager::post() {
    platform::NotificationCenter::defaultCenter().post(kClosePositionChangedNotification, nullptr,
                                                       {{QStringLiteral("hasUnread"), m_haveUnread}});
}

void OVRINClosePositionUnreadManager::ovrin_onMTAccountManagerCurrentAccountChanged() { request(); }

void OVRINClosePositionUnreadManager::request() {
    const platform::LatestRequest::Ticket ticket = m_latestRequest.next();
    const QString accountId = closedUnreadAccountId();
    if (accountId.isEmpty()) {
        // Signed out or without an account: nothing to be unread, nothing kept.
        m_byAccount.clear();
        m_shownAccount.clear();
        show(State{});
        return;
    }
    if (accountId != m_shownAccount) {
        m_shownAccount = accountId;
        show(m_byAccount.value(accountId));
    }
    OVRINTradeQueryNetServicezqv::getUnreadClosePosition(
        platform::guarded(this, [this, ticket, accountId](const OVRINResponseResultzqv& result) {
            if (!ticket.isCurrent() || accountId != closedUnreadAccountId())
                return;
            if (!result.isSuccess())
                return; // background: the dot stays as it was
            const QJsonValue data = result.responseJson();
            if (!data.isObject())
                return;
            const QJsonObject state = data.toObject();
            setHaveUnread(state.value(QStringLiteral("haveUnread")).toBool());
            setLastReadId(qint64(state.value(QStringLiteral("lastReadDealId")).toDouble()));
        }));
}
