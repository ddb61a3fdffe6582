#pragma once

#include <QString>
#include <functional>

// Stand-in for the analytics and push-messaging service: configured once, gives its
// delegate the registration token. There is no push server here; the token is the
// deployment's "pushToken" value, delivered when the app registers for remote pushes.
class PushMessagingService {
public:
    static PushMessagingService& shared();

    void configure(std::function<void(const QString& token)> onToken);
    bool isConfigured() const { return m_configured; }
    // Registration for remote pushes: hands the token to the delegate when there is one.
    void registerForRemoteNotifications();
    bool isRegistered() const { return m_registered; }

private:
    bool m_configured = false;
    bool m_registered = false;
    std::function<void(const QString&)> m_onToken;
};
