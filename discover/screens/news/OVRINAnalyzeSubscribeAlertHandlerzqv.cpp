/*
 * Turns a routed URL into the subscription alert: the access check lets the open through, then the
 * symbol is read from the query and the alert shown over the current controller.
 */
#include "discover/screens/news/OVRINAnalyzeSubscribeAlertHandlerzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "discover/screens/news/OVRINHomeAnalyzeSubscribeAlertzqv.h"

bool OVRINAnalyzeSubscribeAlertHandlerzqv::ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl&, const OVRINRouterItemzqv&) {
    return true;
}

void OVRINAnalyzeSubscribeAlertHandlerzqv::ovrin_customePageOpenHandleWithURL(const QUrl& url, const OVRINRouterItemzqv&) {
    const QString symbol = OVRINRouterzqv::queryDicFromURL(url).value(QStringLiteral("symbolCode")).toString();
    // The alert's text names the symbol, so a URL without one opens nothing.
    if (symbol.isEmpty())
        return;
    auto* alert = new OVRINHomeAnalyzeSubscribeAlertzqv(symbol);
    alert->showAlertViewStyleOnParentController(OVRINRouterzqv::currentViewController());
}
