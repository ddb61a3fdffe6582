#pragma once

#include <QHash>
#include <QString>
#include <QVariantMap>
#include <functional>

// Matches URLs to registered patterns by scheme, host and path segments; the query never
// takes part. The router beneath the app's router: it knows nothing of screens, it only
// calls the handler of the pattern a URL matches.
class URLPatternRouter {
public:
    // What a handler is given: the URL text as opened and the caller's user info.
    struct Parameters {
        QString url;
        QVariantMap userInfo;
    };
    using Handler = std::function<void(const Parameters&)>;

    static URLPatternRouter& shared();

    // Registers a pattern such as "ovrin://qvx/app/main"; a later registration of the same
    // pattern replaces the earlier one. A pattern without scheme or host is refused (false).
    bool registerURLPattern(const QString& pattern, Handler handler);
    bool canOpenURL(const QString& url) const;
    // Calls the matching pattern's handler at once; false when nothing matches.
    bool openURL(const QString& url, const QVariantMap& userInfo = {});

    int count() const { return int(m_handlers.size()); }
    // Forgets every pattern (a fresh start for tests).
    void removeAllPatterns() { m_handlers.clear(); }

private:
    // "scheme://host/seg/seg": scheme and host in lower case, empty segments dropped;
    // a null text when the URL has no scheme or host.
    static QString matchKey(const QString& url);

    QHash<QString, Handler> m_handlers;
};
