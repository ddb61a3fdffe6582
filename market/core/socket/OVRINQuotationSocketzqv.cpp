/*
 * Keeps the market connection and renews its subscriptions as the connection, the quote group or
 * the signed-in user changes. connect() makes the wrapper, whose callbacks lead to onConnected(),
 * which subscribes, and to onConnectionChanged(), which clears what a lost connection held. Ticks
 * pass from the price stream to the tick listeners, and rates to the delegates. Session
 * notifications end in followSession(), which either connects again or goes on to
 * followSignedInUser(). The stored group, user id and subscription id decide what is subscribed
 * next.
 */
#include "market/core/socket/OVRINQuotationSocketzqv.h"

#include "config/ConfigHooks.h"
#include "config/ConfigNotifications.h"
#include "foundation/socket/OVRINWebSocketzqv.h"
#include "market/core/publictopic/PublicTopics.h"
#include "market/core/socket/MarketTopics.h"
#include "market/core/usertopic/UserTopic.h"
#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"


namespace {

const QString kSocketCategory = QStringLiteral("market");

std::unique_ptr<OVRINQuotationSocketzqv>& sharedSlot() {
    static std::unique_ptr<OVRINQuotationSocketzqv> socket;
    return socket;
}

} // namespace

OVRINQuotationSocketzqv& OVRINQuotationSocketzqv::sharedInstance() {
    auto& slot = sharedSlot();
    if (!slot)
        slot = std::make_unique<OVRINQuotationSocketzqv>();
    return *slot;
}

// Runs the destructor at once, so a reference kept from sharedInstance() dangles afterwards.
void OVRINQuotationSocketzqv::resetSharedInstance() { sharedSlot().reset(); }

OVRINQuotationSocketzqv::OVRINQuotationSocketzqv()
    : m_prices(
          [this](const OVRINLatestQuotationModelzqv& tick) { m_ticks.deliver(tick); },
          [this](const OVRINLatestRateModelzqv& rate) {
              m_delegates.forwardInvocation(&OVRINQuotationWebSocketDelegate::ovrin_socket_onReceivedLatestRate, rate);
          }) {
    auto& centre = platform::NotificationCenter::defaultCenter();
    for (const QString& name : {kUserInfoChangeNotification, kUserLoginStateChangeNotification, kUserTokenChangeNotification})
        centre.addObserver(&m_context, name, [this](const platform::Notification&) { followSession(); });
    m_notLiveTimer.setSingleShot(true);
    m_notLiveTimer.setInterval(kNotLiveGrace);
    QObject::connect(&m_notLiveTimer, &QTimer::timeout, &m_context, [this] {
        // Checked again on firing: a connection that is up by now leaves the prices live.
        if (!connected())
            setPricesLive(false);
    });
}

LiveSource OVRINQuotationSocketzqv::pricesSource() {
    // The instance is looked up at each reading, so the source still works after
    // resetSharedInstance().
    return LiveSource::posting(kPricesLiveChangedNotification, [] { return sharedInstance().pricesLive(); });
}

void OVRINQuotationSocketzqv::setPricesLive(bool live) {
    if (live == m_pricesLive)
        return;
    // Stored before posting, so that an observer reading pricesLive() gets the new value.
    m_pricesLive = live;
    platform::Log::info(kSocketCategory, live ? QStringLiteral("prices live again") : QStringLiteral("prices not live"));
    platform::NotificationCenter::defaultCenter().post(kPricesLiveChangedNotification, this);
}

OVRINQuotationSocketzqv::~OVRINQuotationSocketzqv() {
    // Observers go first, so no session notification can reach followSession() while the members
    // are torn down.
    platform::NotificationCenter::defaultCenter().removeObserver(&m_context);
    PublicTopics::shared().socketLost();
    m_socket.reset();
    UserTopic::shared().link().setUp(false);
}

void OVRINQuotationSocketzqv::connect() {
    if (m_socket)
        return;
    // Every attempt carries the signed-in session's token: the server gives a user's trade
    // results to that user's connections only.
    m_socket = std::make_unique<OVRINWebSocketzqv>(
        market_topics::socketUrl(), OVRINWebSocketzqv::HeadersProvider(&OVRINWebSocketzqv::sessionHeaders),
        [this](OVRINWebSocketzqv* socket, const OVRINWebSocketzqv::Headers&, const QString&, const QString& error) {
            // isNull(), not isEmpty(): an error that is empty but not null still counts as a
            // failure here.
            if (error.isNull() && socket->connected())
                onConnected();
        });
    m_socket->setOnStatusChangeBlock(
        [this](bool isConnected, const QString& error) { onConnectionChanged(isConnected, error); });
    if (!m_socket->connected())
        m_notLiveTimer.start();
}

bool OVRINQuotationSocketzqv::connected() const { return m_socket && m_socket->connected(); }

void OVRINQuotationSocketzqv::onConnected() {
    // Uses the group stored now, so one chosen while offline takes effect here.
    m_prices.subscribe(*m_socket, m_groupId);
    followSignedInUser();
    PublicTopics::shared().socketConnected(*m_socket);
}

void OVRINQuotationSocketzqv::onConnectionChanged(bool isConnected, const QString& error) {
    if (isConnected) {
        m_notLiveTimer.stop();
        // A running timer is not restarted: with a loss at 0 ms and a failed retry at 1000 ms, the
        // prices still turn not live at 1500 ms.
        setPricesLive(true);
    } else if (m_pricesLive && !m_notLiveTimer.isActive()) {
        m_notLiveTimer.start();
    }
    if (!isConnected) {
        // The wrapper has dropped every subscription; they are made again on connecting.
        m_prices.forget();
        // Both ids must be emptied, or followSignedInUser() would take the dead subscription for a
        // current one and return early on the next connection.
        m_tradeResultId.clear();
        m_tradeResultUserId.clear();
        UserTopic::shared().link().setUp(false);
        PublicTopics::shared().socketLost();
    }
    m_delegates.forwardInvocation(&OVRINQuotationWebSocketDelegate::ovrin_socket_onQuotationSocketConnectChanged,
                                  isConnected, error);
}

void OVRINQuotationSocketzqv::updateGroup(const QString& groupId) {
    const QString group = groupId.isNull() ? QStringLiteral("") : groupId;
    if (group == m_groupId)
        return;
    // Kept even without a socket or connection; onConnected() subscribes it later.
    m_groupId = group;
    if (!m_socket)
        return;
    m_prices.unsubscribe(*m_socket);
    if (m_socket->connected())
        m_prices.subscribe(*m_socket, m_groupId);
}

void OVRINQuotationSocketzqv::followSession() {
    if (m_socket && m_socket->socketHeaderDic() != OVRINWebSocketzqv::sessionHeaders()) {
        // Made for another session: connected again with this one's token; the topics are
        // subscribed again on connecting.
        platform::Log::debug(kSocketCategory, QStringLiteral("the session changed; connecting again"));
        m_socket->disconnect();
        m_socket->reconnect();
        return;
    }
    followSignedInUser();
}

void OVRINQuotationSocketzqv::followSignedInUser() {
    const QString userId = ConfigHooks::currentIsLogin() ? ConfigHooks::currentUserId() : QString();
    // Nothing to do when nobody is signed in and nothing is held, or when this user's topic is
    // already subscribed.
    if (userId == m_tradeResultUserId && (userId.isEmpty() || !m_tradeResultId.isEmpty()))
        return;
    if (m_socket && !m_tradeResultId.isEmpty())
        m_socket->unSubscribe(m_tradeResultId);
    // Cleared before the new attempt, so that an early return or a failed subscription leaves no
    // id behind and the link down.
    m_tradeResultId.clear();
    m_tradeResultUserId.clear();
    UserTopic::shared().link().setUp(false);
    // The user's results only on a connection of the user's session: one of another session
    // is being made again.
    if (userId.isEmpty() || !connected() || !m_socket->connectedAsSession())
        return;
    // Every message goes to the topic's reader, which alone reads the bodies.
    m_tradeResultId = m_socket->subscribeTo(
        market_topics::tradeResults(userId),
        [](OVRINWebSocketzqv*, const OVRINWebSocketzqv::Headers&, const QString& body) { UserTopic::shared().read(body); });
    // An empty id means no subscription was made; the user id then stays empty and the next call
    // tries again.
    if (!m_tradeResultId.isEmpty()) {
        m_tradeResultUserId = userId;
        UserTopic::shared().link().setUp(true);
    }
}

void OVRINQuotationSocketzqv::ovrin_handleLatestClosePostion(const OVRINLatestClosePositionModel& record) {
    UserTopic::shared().take(record);
}
