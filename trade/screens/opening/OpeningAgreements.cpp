/*
 * Builds the ordered list of title and address pairs for the trading documents. A fixed table
 * gives the localisation keys and paths, underWebDomain translates the keys and joins the paths to
 * a domain, and underPublicHost runs the same steps with the constant host. The list is built anew
 * on each call, so the titles follow whatever NSLocalizedString returns at that moment.
 */
#include "trade/screens/opening/OpeningAgreements.h"

#include "config/OVRINBundleExzqv.h"
#include "trade/screens/opening/OpeningMetrics.h"

namespace opening_agreements {

QList<QPair<QString, QString>> documentKeysAndPaths() {
    return {{QStringLiteral("Open_Agreement_ClentAgreement"), QStringLiteral("/protocol/client.html")},
            {QStringLiteral("Open_Agreement_Privacy"), QStringLiteral("/protocol/cookie.html")},
            {QStringLiteral("Open_Agreement_TradeConditionNotice"), QStringLiteral("/protocol/conditions.html")},
            {QStringLiteral("Open_Agreement_OrderExecutionPolicy"), QStringLiteral("/protocol/execution.html")},
            {QStringLiteral("Open_Agreement_RiskDisclosureNotice"), QStringLiteral("/protocol/risk.html")},
            {QStringLiteral("Open_Agreement_ConflictsInterestPolicy"), QStringLiteral("/protocol/conflicts.html")},
            {QStringLiteral("Open_Agreement_TradeResponsiblyNotice"), QStringLiteral("/protocol/responsibly.html")},
            {QStringLiteral("Open_Agreement_DeclarationClient"), QStringLiteral("/protocol/statement.html")}};
}

QString joinedAddress(const QString& domain, const QString& path) {
    QString base = domain;
    // Slashes are stripped on both sides before one is put back: "host//" with
    // "/protocol/risk.html" gives "host/protocol/risk.html". An empty domain leaves a bare
    // "/protocol/risk.html".
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    QString tail = path;
    while (tail.startsWith(QLatin1Char('/')))
        tail.remove(0, 1);
    return base + QLatin1Char('/') + tail;
}

QList<QPair<QString, QString>> underWebDomain(const QString& webDomain) {
    QList<QPair<QString, QString>> documents;
    for (const auto& [key, path] : documentKeysAndPaths())
        documents.append({NSLocalizedString(key), joinedAddress(webDomain, path)});
    return documents;
}

QList<QPair<QString, QString>> underPublicHost() {
    return underWebDomain(QLatin1String(opening_metrics::kAgreementSheetHost));
}

} // namespace opening_agreements
