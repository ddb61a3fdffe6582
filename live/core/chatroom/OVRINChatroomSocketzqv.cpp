/*
 * Keeps one web socket for the chatroom and routes its frames to the receiver blocks. Connecting
 * makes the socket, whose callback subscribes the room's two topics and then the user's mic queue;
 * each frame is parsed into a model before its block runs. The subscription identifiers are the
 * shared state: an empty one means not subscribed, which is what guards against subscribing twice.
 * They are cleared when a connection is lost or replaced, so that none is mistaken for a
 * subscription on the next one.
 */
#include "live/core/chatroom/OVRINChatroomSocketzqv.h"

#include "config/ConfigNotifications.h"
#include "config/OVRINGeneralConfigSettingzqv.h"
#include "foundation/socket/OVRINWebSocketzqv.h"
#include "platform/core/ModelJson.h"
#include "platform/core/NotificationCenter.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QJsonDocument>

namespace {

// The pointer lives in a function static, so the object is built on first use and can be dropped
// and built again.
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
    // All three notifications lead to the same check, which works out for itself whether the token
    // or just the user has to be followed.
    for (const QString& name : {kUserLoginStateChangeNotification, kUserInfoChangeNotification, kUserTokenChangeNotification})
        centre.addObserver(this, name, [this](const platform::Notification&) { followSession(); });
}

OVRINChatroomSocketzqv::~OVRINChatroomSocketzqv() {
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    // Released here while the identifier strings still exist. They are declared after m_socket and
    // would otherwise be destroyed before it, yet the status callback clears them.
    m_socket.reset();
}

void OVRINChatroomSocketzqv::followSession() {
    if (m_socket && m_socket->socketHeaderDic() != OVRINWebSocketzqv::sessionHeaders()) {
        // Made with another session's token: connected again with this one's; everything
        // is subscribed again on connecting.
        forgetSubscriptions();
        m_socket->disconnect();
        m_socket->reconnect();
        return;
    }
    // The queue always belongs to the signed-in user.
    unsubscribeMic();
    // With nobody signed in this returns at once and the old queue stays dropped; with no socket
    // yet, it makes one.
    onMicSubAction();
}

QString OVRINChatroomSocketzqv::socketUrl() {
    return OVRINGeneralConfigSettingzqv::settingConfig().value(QStringLiteral("market_socketUrl")).toString()
           + QStringLiteral("/webSocket/im");
}

void OVRINChatroomSocketzqv::makeSocket() {
    // The previous connection (if any) closes as it is released.
    forgetSubscriptions();
    // Released before the new socket is built; plain assignment would construct the new one first
    // and let the two overlap.
    m_socket.reset();
    // Every attempt carries the session's token: the server gives a user's queue to that
    // user's connections only.
    m_socket = std::make_unique<OVRINWebSocketzqv>(
        socketUrl(), OVRINWebSocketzqv::HeadersProvider(&OVRINWebSocketzqv::sessionHeaders),
        [this](OVRINWebSocketzqv* socket, const OVRINWebSocketzqv::Headers&, const QString&, const QString& error) {
            // Failed attempts arrive here too. The test is for null, so even an empty error text
            // counts as a failure.
            if (!error.isNull() || !socket->connected())
                return;
            // Subscriptions do not outlive a connection: each one subscribes afresh, so a
            // reconnect never doubles one.
            unsubscribe();
            onSubAction();
        });
    m_socket->setOnStatusChangeBlock([this](bool connected, const QString&) {
        if (!connected)
            forgetSubscriptions(); // a lost connection took its subscriptions along
    });
}

void OVRINChatroomSocketzqv::connect(const QString& roomId, const QObject* owner) {
    // An empty id that is not null goes on: the connection is made, and onSubAction then
    // subscribes just the mic queue.
    if (roomId.isNull())
        return;
    m_owner = owner;
    m_currentRoomId = roomId;
    makeSocket();
}

void OVRINChatroomSocketzqv::release(const QObject* owner) {
    // If page A connects and page B connects after it, a late release by A changes nothing,
    // because m_owner is B by then. The pointer turns null by itself once its owner is destroyed.
    if (!owner || m_owner != owner)
        return;
    m_owner = nullptr;
    unsubscribe();
}

void OVRINChatroomSocketzqv::connect() {
    if (!m_socket)
        makeSocket();
}

bool OVRINChatroomSocketzqv::connected() const { return m_socket && m_socket->connected(); }

void OVRINChatroomSocketzqv::forgetSubscriptions() {
    m_identifier.clear();
    m_blockedIdentifier.clear();
    m_micSubscription.clear();
    m_micTopic.clear();
}

void OVRINChatroomSocketzqv::onSubAction() {
    // m_identifier stands for both room topics, which are subscribed and dropped together.
    if (m_socket && !m_currentRoomId.isEmpty() && m_identifier.isEmpty()) {
        m_identifier = m_socket->subscribeTo(
            messageTopic(m_currentRoomId),
            [this](OVRINWebSocketzqv*, const OVRINWebSocketzqv::Headers&, const QString& body) { onRoomFrame(body, false); });
        m_blockedIdentifier = m_socket->subscribeTo(
            blockedMessageTopic(m_currentRoomId),
            [this](OVRINWebSocketzqv*, const OVRINWebSocketzqv::Headers&, const QString& body) { onRoomFrame(body, true); });
    }
    onMicSubAction();
}

void OVRINChatroomSocketzqv::onMicSubAction() {
    const QString userId = OVRINUserManagerzqv::sharedManager().signedInUserId();
    if (userId.isEmpty() || !m_micSubscription.isEmpty())
        return;
    // The new socket's callback comes back here through onSubAction once it is connected, so there
    // is nothing to subscribe yet.
    if (!m_socket) {
        connect();
        return;
    }
    // The user's queue only on a connection of the user's session.
    if (m_socket->connected() && !m_socket->connectedAsSession())
        return;
    const QString topic = QStringLiteral("/queue/mic_") + userId;
    const QString subscription = m_socket->subscribeTo(
        topic, [this](OVRINWebSocketzqv*, const OVRINWebSocketzqv::Headers&, const QString& body) { onMicFrame(body); });
    if (subscription.isNull())
        return; // not connected: the connection subscribes
    // Recorded after the subscription succeeded, so micTopic does not name a queue that was
    // refused.
    m_micSubscription = subscription;
    m_micTopic = topic;
}

void OVRINChatroomSocketzqv::unsubscribe() {
    if (m_socket) {
        m_socket->unSubscribe(m_identifier);
        m_socket->unSubscribe(m_blockedIdentifier);
    }
    m_identifier.clear();
    m_blockedIdentifier.clear();
    unsubscribeMic();
}

void OVRINChatroomSocketzqv::unsubscribeMic() {
    if (m_socket && !m_micSubscription.isEmpty())
        m_socket->unSubscribe(m_micSubscription);
    m_micSubscription.clear();
    m_micTopic.clear();
}

void OVRINChatroomSocketzqv::onRoomFrame(const QString& body, bool blocked) {
    // The block is looked up as the frame arrives, so one set by a newer room takes effect with
    // the next frame; without a block the body is not even parsed.
    const std::function<void(const OVRINChatModelzqv&)>& receiver = blocked ? blockedMessageBlock : newMessageBlock;
    if (!receiver)
        return;
    if (const std::optional<OVRINChatModelzqv> message = OVRINChatModelzqv::fromBody(body))
        receiver(*message);
}

void OVRINChatroomSocketzqv::onMicFrame(const QString& body) {
    const QJsonDocument document = QJsonDocument::fromJson(body.toUtf8());
    if (!document.isObject())
        return;
    // An event word that u_status does not know still reaches the block, where it reads as None.
    const auto event = platform::modelFromJson<OVRINChatroomMicModel>(document.object());
    if (micMessageBlock)
        micMessageBlock(event);
}
