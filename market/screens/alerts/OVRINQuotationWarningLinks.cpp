/*
 * Builds the router links from one shared pattern, so that a symbol code is encoded in a single
 * place.
 */
#include "market/screens/alerts/OVRINQuotationWarningLinks.h"

#include <QUrl>

namespace {

// The path must start with a slash. "EUR/USD" becomes "EUR%2FUSD"; both values go in with one arg
// call, so the "%2" inside it is not taken for a placeholder.
QString warningLinkWithCode(const char* path, const QString& symbolCode) {
    return QStringLiteral("ovrin://qvx%1?symbolCode=%2")
        .arg(QLatin1String(path), QString::fromLatin1(QUrl::toPercentEncoding(symbolCode)));
}

} // namespace

namespace warning_links {

QString symbolDetailLink(const QString& symbolCode) { return warningLinkWithCode("/quotation/detail", symbolCode); }

QString symbolAlertsLink(const QString& symbolCode) { return warningLinkWithCode("/market/alarm/list", symbolCode); }

QString allAlertsLink() { return QStringLiteral("ovrin://qvx/market/alarm/all"); }

} // namespace warning_links
