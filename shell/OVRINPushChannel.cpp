/*
 * Keeps one push subscription in step with the signed-in user. Login and user-info notifications
 * lead to update(), which compares the session's user with the one last followed and starts,
 * switches or stops the listening. The remembered user id is the shared state: empty means no
 * channel is wanted, and the session closer reads it to tell whether there is one to close.
 */
#include "shell/OVRINPushChannel.h"

#include "config/ConfigNotifications.h"
#include "config/OVRINGeneralConfigSettingzqv.h"
#include "foundation/socket/OVRINWebSocketzqv.h"
#include "platform/core/NotificationCenter.h"
#include "platform/sdk/PushMessagingService.h"
#include "user/core/session/OVRINUserManagerzqv.h"

namespace {

const QString kPushSocketPath = QStringLiteral("/webSocket/push");

} // namespace

OVRINPushChannel& OVRINPushChannel::shared() {
    static OVRINPushChannel channel;
    return channel;
}

QString OVRINPushChannel::destinationForUser(const QString& userId) { return QStringLiteral("/queue/push_") + userId; }

void OVRINPushChannel::follow() {
    if (!m_following) {
        m_following = true;
        auto& centre = platform::NotificationCenter::defaultCenter();
        centre.addObserver(this, kUserLoginStateChangeNotification, [this](const platform::Notification&) { update(); });
        centre.addObserver(this, kUserInfoChangeNotification, [this](const platform::Notification&) { update(); });
        // The channel of a session that ends closes first, as the session's sockets do; the
        // sign-out then stops it for good.
        OVRINWebSocketzqv::addSessionConnectionCloser([this](const QString& token, std::function<void()> closed) {
            // With no channel, or when the ending session's token is not the current one, there is
            // nothing to close here and `closed` is called at once. Otherwise the service is
            // handed the callback, so each path passes it on.
            if (m_userId.isEmpty() || OVRINUserManagerzqv::sharedManager().token() != token) {
                closed();
                return;
            }
            PushMessagingService::shared().stopListening(std::move(closed));
        });
    }
    // Runs on repeated calls too, so a user who is already signed in is picked up without waiting
    // for a notification.
    update();
}

void OVRINPushChannel::stop() {
    // Cleared so that a later update() for the same user sees a difference and listens again.
    m_userId.clear();
    PushMessagingService::shared().stopListening();
}

void OVRINPushChannel::update() {
    const OVRINUserManagerzqv& session = OVRINUserManagerzqv::sharedManager();
    const QString userId = session.signedInUserId();
    // A user-info notice for the same user leaves the running channel alone. If the service's
    // destination is not this user's, the test fails and listening starts anew.
    if (userId == m_userId && (userId.isEmpty() || PushMessagingService::shared().destination() == destinationForUser(userId)))
        return;
    m_userId = userId;
    if (userId.isEmpty()) {
        PushMessagingService::shared().stopListening();
        return;
    }
    const QString socketBase =
        OVRINGeneralConfigSettingzqv::settingConfig().value(QStringLiteral("market_socketUrl")).toString();
    PushMessagingService::shared().listen(
        {QUrl(socketBase + kPushSocketPath),
         [] {
             // The token is read when this function is called, not when listen() is, so headers
             // built later carry the token of that moment.
             return platform::StompHeaders{
                 {QStringLiteral("Authorization"),
                  QStringLiteral("Bearer ") + OVRINUserManagerzqv::sharedManager().token()}};
         },
         destinationForUser(userId)});
}
