/*
 * Reduces patterns and opened URLs to the same normalised key and finds handlers by exact equality
 * in one hash, so there are no wildcards or path parameters. Registering, testing and opening
 * share that key and therefore agree on what matches.
 */
#include "services/router/URLPatternRouter.h"

#include "platform/core/Log.h"

#include <QUrl>

URLPatternRouter& URLPatternRouter::shared() {
    static URLPatternRouter router;
    return router;
}

QString URLPatternRouter::matchKey(const QString& text) {
    const QUrl url(text);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty())
        return {};
    const QStringList segments = url.path(QUrl::FullyDecoded).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return url.scheme().toLower() + QStringLiteral("://") + url.host().toLower() + QLatin1Char('/')
           + segments.join(QLatin1Char('/'));
}

bool URLPatternRouter::registerURLPattern(const QString& pattern, Handler handler) {
    const QString key = matchKey(pattern);
    // An empty handler is refused here because calling an empty std::function in openURL would
    // throw.
    if (key.isNull() || !handler) {
        platform::Log::warn(QStringLiteral("router"), QStringLiteral("pattern not registered: %1").arg(pattern));
        return false;
    }
    m_handlers.insert(key, std::move(handler));
    return true;
}

bool URLPatternRouter::canOpenURL(const QString& url) const {
    const QString key = matchKey(url);
    return !key.isNull() && m_handlers.contains(key);
}

bool URLPatternRouter::openURL(const QString& url, const QVariantMap& userInfo) {
    const QString key = matchKey(url);
    if (key.isNull())
        return false;
    const auto it = m_handlers.constFind(key);
    if (it == m_handlers.cend())
        return false;
    // A copy: the handler may register patterns while it runs.
    const Handler handler = *it;
    handler(Parameters{url, userInfo});
    return true;
}
