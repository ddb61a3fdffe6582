#include "platform/sdk/LocalNotifier.h"

#include "platform/core/Log.h"

LocalNotifier& LocalNotifier::shared() {
    static LocalNotifier notifier;
    return notifier;
}

void LocalNotifier::add(const Request& request) {
    for (int i = m_requests.size() - 1; i >= 0; --i) {
        if (m_requests[i].identifier == request.identifier)
            m_requests.removeAt(i);
    }
    m_requests.append(request);
    platform::Log::debug(QStringLiteral("notifications"), QStringLiteral("local notification \"%1\"").arg(request.title));
}
