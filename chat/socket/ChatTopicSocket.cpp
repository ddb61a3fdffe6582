#include "chat/socket/ChatTopicSocket.h"

#include "config/OVRINGeneralConfigSettingzqv.h"
#include "foundation/socket/OVRINWebSocketzqv.h"
#include "trade/account/OVRINTradeAccountManagerzqv.h"
#include "user/session/OVRINUserManagerzqv.h"

namespace {

// The signed-in user's account id; empty when nobody is signed in.
QString chatSocketUserId() {
    const OVRINUserManagerzqv& session = OVRINUserManagerzqv::sharedManager();
    if (!session.isLogin() || !session.user())
        return QString();
    return session.user()->userId;
}

} // namespace

ChatTopicSocket::ChatTopicSocket(QString topicPrefix) : m_topicPrefix(std::move(topicPrefix)) {}

ChatTopicSocket::~ChatTopicSocket() { m_webSocket.reset(); }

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
    m_connectToken = OVRINUserManagerzqv::sharedManager().token();
    const OVRINWebSocketzqv::Headers headers{{QStringLiteral("Authorization"), QStringLiteral("Bearer ") + m_connectToken}};
    // The previous wrapper goes first, which closes its connection.
    m_webSocket.reset();
    m_webSocket = std::make_unique<OVRINWebSocketzqv>(
        socketUrl(), headers,
        [this](OVRINWebSocketzqv* socket, const OVRINWebSocketzqv::Headers&, const QString&, const QString& error) {
            if (socket == m_webSocket.get())
                onConnectAttempt(error);
        });
}

void ChatTopicSocket::onConnectAttempt(const QString& error) {
    if (error.isNull() && m_webSocket->connected()) {
        m_identifier.clear(); // the wrapper dropped every subscription
        ovrin_onSubAction();
        if (!m_identifier.isEmpty())
            didSubscribe();
        return;
    }
    // A connection refused for a token the session has since replaced is opened again with
    // the new one (the wrapper alone would keep offering the old one).
    const QString token = OVRINUserManagerzqv::sharedManager().token();
    if (!token.isEmpty() && token != m_connectToken)
        QMetaObject::invokeMethod(this, [this] { connect(); }, Qt::QueuedConnection);
}

void ChatTopicSocket::reconnect() {
    if (connected()) {
        unsubscribe();
        ovrin_onSubAction();
        return;
    }
    connect();
}

void ChatTopicSocket::ovrin_onSubAction() {
    const QString topic = topicForSignedInUser();
    if (topic.isEmpty() || !m_webSocket)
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
