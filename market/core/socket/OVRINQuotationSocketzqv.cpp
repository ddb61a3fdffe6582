#include "market/core/socket/OVRINQuotationSocketzqv.h"

#include "config/ConfigHooks.h"
#include "config/ConfigNotifications.h"
#include "foundation/util/NoticePresenter.h"
#include "user/core/session/OVRINUserManagerzqv.h"
#include "foundation/socket/OVRINWebSocketzqv.h"
#include "market/core/model/OVRINMarketHooks.h"
#include "market/core/socket/MarketTopics.h"
#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"
#include "ui/base/KitHooks.h"

#include <QUrl>

namespace {

const QString kSocketCategory = QStringLiteral("market");
// The types of messages on the user's topic that tell of a change rather than a trade
// result, and show no toast: the user's trading accounts; the user's own change of an
// order (from another screen or device); a deposit or withdrawal (its number the content);
// the account closed (its deletion approved), which ends the session.
constexpr const char* kAccountsChangedType = "ACCOUNT";
constexpr const char* kOrdersChangedType = "ORDER";
constexpr const char* kFundingChangedType = "FUNDING";

std::unique_ptr<OVRINQuotationSocketzqv>& sharedSlot() {
    static std::unique_ptr<OVRINQuotationSocketzqv> socket;
    return socket;
}

// The toast style of a trade result's kind.
ToastStyle toastStyleForTradeResult(const QString& type) {
    if (type == QLatin1String("SL") || type == QLatin1String("TP"))
        return ToastStyle::StopLossTakeProfit;
    if (type == QLatin1String("STOP_OUT"))
        return ToastStyle::ForcedClose;
    if (type == QLatin1String("MARGIN_CALL"))
        return ToastStyle::MarginCall;
    if (type == QLatin1String("FAIL"))
        return ToastStyle::Error;
    return ToastStyle::Check;
}

// Links of the app's own router; anything else a pushed record carries is not opened.
bool isRouterLink(const QString& link) {
    const QString scheme = QUrl(link).scheme();
    return scheme == QLatin1String("ovrin") || scheme == QLatin1String("tradix");
}

} // namespace

OVRINQuotationSocketzqv& OVRINQuotationSocketzqv::sharedInstance() {
    auto& slot = sharedSlot();
    if (!slot)
        slot = std::make_unique<OVRINQuotationSocketzqv>();
    return *slot;
}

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
        if (!connected())
            setPricesLive(false);
    });
}

LiveSource OVRINQuotationSocketzqv::pricesSource() {
    return LiveSource::posting(kPricesLiveChangedNotification, [] { return sharedInstance().pricesLive(); });
}

void OVRINQuotationSocketzqv::setPricesLive(bool live) {
    if (live == m_pricesLive)
        return;
    m_pricesLive = live;
    platform::Log::info(kSocketCategory, live ? QStringLiteral("prices live again") : QStringLiteral("prices not live"));
    platform::NotificationCenter::defaultCenter().post(kPricesLiveChangedNotification, this);
}

OVRINQuotationSocketzqv::~OVRINQuotationSocketzqv() {
    platform::NotificationCenter::defaultCenter().removeObserver(&m_context);
    m_socket.reset();
}

void OVRINQuotationSocketzqv::connect() {
    if (m_socket)
        return;
    // Every attempt carries the signed-in session's token: the server gives a user's trade
    // results to that user's connections only.
    m_socket = std::make_unique<OVRINWebSocketzqv>(
        market_topics::socketUrl(), OVRINWebSocketzqv::HeadersProvider(&OVRINWebSocketzqv::sessionHeaders),
        [this](OVRINWebSocketzqv* socket, const OVRINWebSocketzqv::Headers&, const QString&, const QString& error) {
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
    m_prices.subscribe(*m_socket, m_groupId);
    followSignedInUser();
}

void OVRINQuotationSocketzqv::onConnectionChanged(bool isConnected, const QString& error) {
    if (isConnected) {
        m_notLiveTimer.stop();
        setPricesLive(true);
    } else if (m_pricesLive && !m_notLiveTimer.isActive()) {
        m_notLiveTimer.start();
    }
    if (!isConnected) {
        // The wrapper has dropped every subscription; they are made again on connecting.
        m_prices.forget();
        m_tradeResultId.clear();
        m_tradeResultUserId.clear();
    }
    m_delegates.forwardInvocation(&OVRINQuotationWebSocketDelegate::ovrin_socket_onQuotationSocketConnectChanged,
                                  isConnected, error);
}

void OVRINQuotationSocketzqv::updateGroup(const QString& groupId) {
    const QString group = groupId.isNull() ? QStringLiteral("") : groupId;
    if (group == m_groupId)
        return;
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
    if (userId == m_tradeResultUserId && (userId.isEmpty() || !m_tradeResultId.isEmpty()))
        return;
    if (m_socket && !m_tradeResultId.isEmpty())
        m_socket->unSubscribe(m_tradeResultId);
    m_tradeResultId.clear();
    m_tradeResultUserId.clear();
    // The user's results only on a connection of the user's session: one of another session
    // is being made again.
    if (userId.isEmpty() || !connected() || !m_socket->connectedAsSession())
        return;
    m_tradeResultId = m_socket->subscribeTo(
        market_topics::tradeResults(userId), [this](OVRINWebSocketzqv*, const OVRINWebSocketzqv::Headers&, const QString& body) {
            const std::optional<OVRINLatestClosePositionModel> record =
                platform::modelFromJsonText<OVRINLatestClosePositionModel>(body);
            if (!record) {
                platform::Log::warn(kSocketCategory, QStringLiteral("trade result is not a JSON object; dropped"));
                return;
            }
            ovrin_handleLatestClosePostion(*record);
        });
    if (!m_tradeResultId.isEmpty())
        m_tradeResultUserId = userId;
}

void OVRINQuotationSocketzqv::ovrin_handleLatestClosePostion(const OVRINLatestClosePositionModel& record) {
    const QString signedIn = ConfigHooks::currentIsLogin() ? ConfigHooks::currentUserId() : QString();
    if (signedIn.isEmpty() || (!record.userId.isEmpty() && record.userId != signedIn)) {
        platform::Log::warn(kSocketCategory, QStringLiteral("trade result for another user; dropped"));
        return;
    }
    // The user's account was closed (its deletion approved): the session ends here, told why.
    if (record.type == QLatin1String(OVRINUserManagerzqv::kAccountClosedReason)) {
        auto& users = OVRINUserManagerzqv::sharedManager();
        users.ovrin_sessionRejected(users.token(), record.type);
        return;
    }
    // Not a trade result: the user's accounts changed on the server.
    if (record.type == QLatin1String(kAccountsChangedType)) {
        if (const auto& changed = OVRINMarketHooks::shared().accountsChanged)
            changed();
        return;
    }
    if (record.type == QLatin1String(kOrdersChangedType)) {
        if (const auto& refresh = OVRINMarketHooks::shared().refreshPositions)
            refresh();
        return;
    }
    if (record.type == QLatin1String(kFundingChangedType)) {
        if (const auto& changed = OVRINMarketHooks::shared().fundingChanged)
            changed(record.content);
        // Money came in or went out: the capital and the money movements follow.
        if (const auto& moved = OVRINMarketHooks::shared().fundsChanged)
            moved();
        else if (const auto& refresh = OVRINMarketHooks::shared().refreshPositions)
            refresh();
        return;
    }
    if (const auto& raise = OVRINMarketHooks::shared().raiseClosedDealUnread)
        raise();
    // What the result changed shows at once, not at the next refresh.
    if (const auto& refresh = OVRINMarketHooks::shared().refreshPositions)
        refresh();
    const QString link = record.link;
    notice::showToast(toastStyleForTradeResult(record.type), record.title, record.content, [link] {
        const auto& reload = OVRINMarketHooks::shared().reloadShownClosedDeals;
        if (reload && reload())
            return;
        if (isRouterLink(link))
            KitHooks::openURLString(link, nullptr);
    });
}
