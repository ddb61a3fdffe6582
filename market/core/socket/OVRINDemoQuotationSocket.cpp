/*
 * Runs a market socket for one quote group and relays its prices to a weakly held delegate. Each
 * successful connection subscribes the price stream, whose sinks call the delegate; a lost
 * connection makes the stream forget its identifiers. The socket's callbacks and the session
 * observer capture this object, so they must end before its members do.
 */
#include "market/core/socket/OVRINDemoQuotationSocket.h"

#include "foundation/socket/OVRINWebSocketzqv.h"
#include "market/core/socket/MarketTopics.h"
#include "platform/core/NotificationCenter.h"
#include "user/core/session/OVRINUserManagerzqv.h"

OVRINDemoQuotationSocket::OVRINDemoQuotationSocket(const QString& groupId)
    : m_groupId(groupId.isNull() ? QStringLiteral("") : groupId),
      m_prices(
          [this](const OVRINLatestQuotationModelzqv& tick) {
              if (auto* delegate = m_delegate.get())
                  delegate->ovrin_socket_onReceivedLatestQuotation(tick);
          },
          [this](const OVRINLatestRateModelzqv& rate) {
              if (auto* delegate = m_delegate.get())
                  delegate->ovrin_socket_onReceivedLatestRate(rate);
          }) {}

OVRINDemoQuotationSocket::~OVRINDemoQuotationSocket() {
    // The observer goes first so that a token change cannot reach a socket being closed; the
    // socket goes next, while the stream and delegate its callbacks use still exist.
    platform::NotificationCenter::defaultCenter().removeObserver(&m_context);
    m_socket.reset();
}

void OVRINDemoQuotationSocket::start() {
    // Signed in with the session's token, as every socket of the app is.
    m_socket = std::make_unique<OVRINWebSocketzqv>(
        market_topics::socketUrl(), OVRINWebSocketzqv::HeadersProvider(&OVRINWebSocketzqv::sessionHeaders),
        [this](OVRINWebSocketzqv* socket, const OVRINWebSocketzqv::Headers&, const QString&, const QString& error) {
            if (error.isNull() && socket->connected())
                m_prices.subscribe(*socket, m_groupId);
        });
    m_socket->setOnStatusChangeBlock([this](bool isConnected, const QString&) {
        // Identifiers from the lost connection mean nothing to the next one, which subscribes
        // afresh.
        if (!isConnected)
            m_prices.forget();
    });
    // Made for another session (or closed as its session ended): connected again with this
    // one's credentials; the topics are subscribed again on connecting.
    platform::NotificationCenter::defaultCenter().addObserver(
        &m_context, kUserTokenChangeNotification, [this](const platform::Notification&) {
            // A notification that leaves the headers equal to those in use keeps the connection,
            // so prices are not interrupted.
            if (m_socket && m_socket->socketHeaderDic() != OVRINWebSocketzqv::sessionHeaders()) {
                m_socket->disconnect();
                m_socket->reconnect();
            }
        });
}

bool OVRINDemoQuotationSocket::connected() const { return m_socket && m_socket->connected(); }
