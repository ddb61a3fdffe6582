#include "platform/sdk/SocialPlatforms.h"

#include "platform/core/Log.h"

#include <QStringList>

SocialPlatforms& SocialPlatforms::shared() {
    static SocialPlatforms platforms;
    return platforms;
}

void SocialPlatforms::registerFacebook(const Facebook& facebook) {
    m_facebook = facebook;
    m_registered = true;
}

void SocialPlatforms::registerGoogle(const Google& google) {
    m_google = google;
    m_registered = true;
}

void SocialPlatforms::logEvent(const QString& name, const QVariantMap& parameters) {
    // A bounded record: the service only ever needs the recent ones.
    constexpr qsizetype kKeptEvents = 100;
    if (m_events.size() >= kKeptEvents)
        m_events.removeFirst();
    m_events.append({name, parameters});
    platform::Log::debug(QStringLiteral("app events"),
                         QStringLiteral("%1 (%2)").arg(name, QStringList(parameters.keys()).join(QStringLiteral(", "))));
}

void SocialPlatforms::appEventsOpenURL(const QUrl& url, const QVariantMap& options) {
    constexpr qsizetype kKeptLinks = 20;
    if (m_links.size() >= kKeptLinks)
        m_links.removeFirst();
    m_links.append({url, options});
    // The scheme only: a link may carry a sign-in's code.
    platform::Log::debug(QStringLiteral("app events"), QStringLiteral("opened with a %1 link").arg(url.scheme()));
}
