#include "chat/core/socket/ChatTopicSocket.h"

#include "config/OVRINGeneralConfigSettingzqv.h"
#include "platform/core/NotificationCenter.h"
#include "foundation/socket/OVRINWebSocketzqv.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "user/core/session/OVRINUserManagerzqv.h"

namespace {

// The signed-in user's account id; empty when nobody is signed in.
QString chatSocketUserId() { return OVRINUserManagerzqv::sharedManager().signedInUserId(); }

} // namespace

ChatTopicSocket::ChatTopicSocket(QString topicPrefix) : m_topicPrefix(std::move(topicPrefix)) {
    // A connection made with another token than the session's (a refreshed token, another
    // user) is opened again with the session's.
    platform::NotificationCenter::defaultCenter().addObserver(this, kUserTokenChangeNotification,
                                                              [this](const platform::Notification&) {
                                                                  if (m_webSocket && !chatSocketUserId().isEmpty() &&
                                                                      m_webSocket->socketHeaderDic() !=
                                                                          OVRINWebSocketzqv::sessionHeaders())
                                                                      connect();
                                                              });
}

ChatTopicSocket::~ChatTopicSocket() {
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    m_webSocket.reset();
}

void ChatTopicSocket::followAccountReports() { OVRINTradeAccountManagerzqv::shardManager().addDelegate(this); }

QString ChatTopicSocket::socketUrl() {
    return OVRINGeneralConfigSettingzqv::settingConfig().value(QStringLiteral("market_socketUrl")).toString() +
           kSocketPath;
}

QString ChatTopicSocket::topicForSignedInUser() const {
    const QString userId = chatSocketUserId();
    return userId.isEmpty() ? QString() : m_topicPrefix + userId;
}

bool ChatTopicSocket::connected() const { return m_webSocket && m_webSocket->connected(); }

void ChatTopicSocket::connect() {
    if (chatSocketUserId().isEmpty())
        return;
    m_identifier.clear();
    // The previous wrapper goes first, which closes its connection. Every attempt of the new
    // one carries the session's token.
    m_webSocket.reset();
    m_webSocket = std::make_unique<OVRINWebSocketzqv>(
        socketUrl(), OVRINWebSocketzqv::HeadersProvider(&OVRINWebSocketzqv::sessionHeaders),
        [this](OVRINWebSocketzqv* socket, const OVRINWebSocketzqv::Headers&, const QString&, const QString& error) {
            if (socket == m_webSocket.get())
                onConnectAttempt(error);
        });
}

void ChatTopicSocket::onConnectAttempt(const QString& error) {
    if (!error.isNull() || !m_webSocket->connected())
        return;
    m_identifier.clear(); // the wrapper dropped every subscription
    ovrin_onSubAction();
    if (!m_identifier.isEmpty())
        didSubscribe();
}

void ChatTopicSocket::reconnect() {
    if (connected()) {
        unsubscribe();
        // Only a connection of the session is the user's; another one (of nobody, of an
        // earlier session) is replaced.
        if (m_webSocket->connectedAsSession()) {
            ovrin_onSubAction();
            return;
        }
    }
    connect();
}

void ChatTopicSocket::ovrin_onSubAction() {
    const QString topic = topicForSignedInUser();
    if (topic.isEmpty() || !m_webSocket)
        return;
    // Only the session's own connection may carry the user's topic; the token's change
    // connects again, and the new connection subscribes.
    if (m_webSocket->connected() && !m_webSocket->connectedAsSession())
        return;
    const OVRINWebSocketzqv::Headers headers{{QStringLiteral("userId"), chatSocketUserId()},
                                             {QStringLiteral("imUserId"), OVRINUserManagerzqv::sharedManager().imUserId()}};
    m_identifier = m_webSocket->subscribeTo(
        topic, headers, [this](OVRINWebSocketzqv*, const OVRINWebSocketzqv::Headers&, const QString& body) { deliver(body); });
}

void ChatTopicSocket::unsubscribe() {
    if (m_webSocket && !m_identifier.isEmpty())
        m_webSocket->unSubscribe(m_identifier);
    m_identifier.clear();
}
