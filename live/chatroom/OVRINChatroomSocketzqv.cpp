#include "live/chatroom/OVRINChatroomSocketzqv.h"

#include "config/ConfigHooks.h"
#include "config/ConfigNotifications.h"
#include "config/OVRINGeneralConfigSettingzqv.h"
#include "foundation/socket/OVRINWebSocketzqv.h"
#include "platform/core/NotificationCenter.h"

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
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kUserLoginStateChangeNotification, [this](const platform::Notification&) {
            unsubscribeMic();
            onMicSubAction();
        });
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
    m_socket = std::make_unique<OVRINWebSocketzqv>(
        socketUrl(), std::nullopt,
        [this](OVRINWebSocketzqv* socket, const OVRINWebSocketzqv::Headers&, const QString&, const QString& error) {
            if (!error.isNull() || !socket->connected())
                return;
            // Subscriptions do not outlive a connection.
            m_micSubscription.clear();
            m_micTopic.clear();
            onMicSubAction();
        });
}

bool OVRINChatroomSocketzqv::connected() const { return m_socket && m_socket->connected(); }

void OVRINChatroomSocketzqv::onMicSubAction() {
    if (!ConfigHooks::currentIsLogin())
        return;
    const QString userId = ConfigHooks::currentUserId();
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
