#include "surfaces/bases/web/WebBridgeTrust.h"

#include "config/OVRINRunInfozqv.h"
#include "platform/core/Reachability.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace web_bridge {

namespace {

int effectivePort(const QUrl& url) {
    const int port = url.port(-1);
    if (port != -1)
        return port;
    if (url.scheme() == QLatin1String("https"))
        return 443;
    if (url.scheme() == QLatin1String("http"))
        return 80;
    return -1;
}

// The web domain when the bridge may trust it: https, or http on this machine.
std::optional<QUrl> trustedWebDomain() {
    const QUrl domain(OVRINRunInfozqv::sharedManager().settingModel.webDomain, QUrl::StrictMode);
    if (!domain.isValid() || domain.host().isEmpty())
        return std::nullopt;
    const bool secure = domain.scheme() == QLatin1String("https");
    const bool local = domain.scheme() == QLatin1String("http") && platform::Reachability::isLoopbackHost(domain.host());
    if (!secure && !local)
        return std::nullopt;
    return domain;
}

// The domain's path as a folder, ending in "/": a page is below it when its path starts
// with it or is the folder itself without the last "/" ("/app" for "/app/"; never "/apple").
QString domainPath(const QUrl& domain) {
    const QString path = domain.path(QUrl::FullyEncoded);
    if (path.isEmpty())
        return QStringLiteral("/");
    return path.endsWith(u'/') ? path : path + u'/';
}

bool isBelowDomainPath(const QString& pagePath, const QString& folder) {
    return pagePath.startsWith(folder) || pagePath == folder.chopped(1);
}

// "scheme://host[:port]" as a document's origin reads in the page.
QString originText(const QUrl& domain) {
    QString origin = domain.scheme() + QStringLiteral("://") + domain.host(QUrl::FullyEncoded);
    const int port = domain.port(-1);
    const bool defaultPort = (domain.scheme() == QLatin1String("http") && port == 80) ||
                             (domain.scheme() == QLatin1String("https") && port == 443);
    if (port != -1 && !defaultPort)
        origin += QLatin1Char(':') + QString::number(port);
    return origin;
}

} // namespace

bool isAppWebPage(const QUrl& page) {
    const std::optional<QUrl> domain = trustedWebDomain();
    if (!domain || !page.isValid())
        return false;
    return page.scheme() == domain->scheme() && page.host() == domain->host() &&
           effectivePort(page) == effectivePort(*domain) &&
           isBelowDomainPath(page.path(QUrl::FullyEncoded), domainPath(*domain));
}

QString scriptStringLiteral(const QString& text) {
    const QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // ["..."] -> "..."; line and paragraph separators end a line in older engines.
    QString literal = QString::fromUtf8(json.mid(1, json.size() - 2));
    literal.replace(QChar(0x2028), QStringLiteral("\\u2028"));
    literal.replace(QChar(0x2029), QStringLiteral("\\u2029"));
    return literal;
}

QString guardedCallScript(const QString& function, const std::optional<QString>& argumentExpression) {
    const std::optional<QUrl> domain = trustedWebDomain();
    if (!domain)
        return QString();
    return QStringLiteral("(function () {"
                          " var l = window.location;"
                          " var p = l.pathname, d = %2;"
                          " if (l.origin !== %1 || (p.indexOf(d) !== 0 && p + '/' !== d)) return;"
                          " var f = window[%3];"
                          " if (typeof f === 'function') f(%4);"
                          " })();")
        .arg(scriptStringLiteral(originText(*domain)), scriptStringLiteral(domainPath(*domain)),
             scriptStringLiteral(function), argumentExpression.value_or(QString()));
}

} // namespace web_bridge
