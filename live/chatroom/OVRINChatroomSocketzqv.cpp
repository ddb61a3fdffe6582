#include "live/chatroom/OVRINChatroomSocketzqv.h"

#include "config/ConfigNotifications.h"
#include "config/OVRINGeneralConfigSettingzqv.h"
#include "foundation/socket/OVRINWebSocketzqv.h"
#include "platform/core/NotificationCenter.h"
#include "user/session/OVRINUserManagerzqv.h"

#include <QJsonDocument>

namespace {

std::unique_ptr<OVRINChatroomSocketzqv>& chatroomSocketInstance() {
    static std::unique_ptr<OVRINChatroomSocketzqv> instance;
    return instance;
}

} // namespace

OVRINChatroomSocketzqv& OVRINChatroomSocketzqv::sharedInstance() {
    std::unique_ptr<OVRINChatroomSocketzqv>& instance = chatroomSocketInstance();
    if (!instance)
        instance.reset(new OVRINChatroomSocketzqv);
    return *instance;
}

void OVRINChatroomSocketzqv::resetSharedInstance() { chatroomSocketInstance().reset(); }

OVRINChatroomSocketzqv::OVRINChatroomSocketzqv() {
    auto& centre = platform::NotificationCenter::defaultCenter();
    for (const QString& name : {kUserLoginStateChangeNotification, kUserInfoChangeNotification, kUserTokenChangeNotification})
        centre.addObserver(this, name, [this](const platform::Notification&) { followSession(); });
}

void OVRINChatroomSocketzqv::followSession() {
    if (m_socket && m_socket->socketHeaderDic() != OVRINWebSocketzqv::sessionHeaders()) {
        // Made with another session's token: connected again with this one's; the queue is
        // subscribed again on connecting.
        m_micSubscription.clear();
        m_micTopic.clear();
        m_socket->disconnect();
        m_socket->reconnect();
        return;
    }
    // The queue always belongs to the signed-in user.
    unsubscribeMic();
    onMicSubAction();
}

OVRINChatroomSocketzqv::~OVRINChatroomSocketzqv() {
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    m_socket.reset();
}

QString OVRINChatroomSocketzqv::socketUrl() {
    return OVRINGeneralConfigSettingzqv::settingConfig().value(QStringLiteral("market_socketUrl")).toString()
           + QStringLiteral("/webSocket/im");
}

void OVRINChatroomSocketzqv::connect() {
    if (m_socket)
        return;
    // Every attempt carries the session's token: the server gives a user's queue to that
    // user's connections only.
    m_socket = std::make_unique<OVRINWebSocketzqv>(
        socketUrl(), OVRINWebSocketzqv::HeadersProvider(&OVRINWebSocketzqv::sessionHeaders),
        [this](OVRINWebSocketzqv* socket, const OVRINWebSocketzqv::Headers&, const QString&, const QString& error) {
            if (!error.isNull() || !socket->connected())
                return;
            // Subscriptions do not outlive a connection.
            m_micSubscription.clear();
            m_micTopic.clear();
            onMicSubAction();
        });
    m_socket->setOnStatusChangeBlock([this](bool connected, const QString&) {
        if (connected)
            return;
        // A lost connection took its subscriptions along.
        m_micSubscription.clear();
        m_micTopic.clear();
    });
}

bool OVRINChatroomSocketzqv::connected() const { return m_socket && m_socket->connected(); }

void OVRINChatroomSocketzqv::onMicSubAction() {
    const OVRINUserManagerzqv& session = OVRINUserManagerzqv::sharedManager();
    if (!session.isLogin() || !session.user())
        return;
    const QString userId = session.user()->userId;
    if (userId.isEmpty() || !m_micSubscription.isEmpty())
        return;
    if (!m_socket) {
        connect();
        return;
    }
    const QString topic = QStringLiteral("/queue/mic_") + userId;
    const QString subscription = m_socket->subscribeTo(
        topic, [this](OVRINWebSocketzqv*, const OVRINWebSocketzqv::Headers&, const QString& body) { onMicFrame(body); });
    if (subscription.isNull())
        return; // not connected: the connection subscribes
    m_micSubscription = subscription;
    m_micTopic = topic;
}

void OVRINChatroomSocketzqv::unsubscribeMic() {
    if (m_socket && !m_micSubscription.isEmpty())
        m_socket->unSubscribe(m_micSubscription);
    m_micSubscription.clear();
    m_micTopic.clear();
}

void OVRINChatroomSocketzqv::onMicFrame(const QString& body) {
    const QJsonDocument document = QJsonDocument::fromJson(body.toUtf8());
    if (!document.isObject())
        return;
    const auto event = platform::modelFromJson<OVRINChatroomMicModel>(document.object());
    if (micMessageBlock)
        micMessageBlock(event);
}
