/*
 * Answers an account link by opening a second one, "/app/main?tab=trade", through the router; the
 * access check lets each link through.
 */
#include "shell/OVRINTradeAccountsHandlerzqv.h"

#include "services/router/OVRINRouterzqv.h"

bool OVRINTradeAccountsHandlerzqv::ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl&, const OVRINRouterItemzqv&) {
    return true;
}

void OVRINTradeAccountsHandlerzqv::ovrin_customePageOpenHandleWithURL(const QUrl&, const OVRINRouterItemzqv&) {
    OVRINRouterzqv::openURLString(
        OVRINRouterzqv::urlWithScheme(QStringLiteral("ovrin"), QStringLiteral("qvx"), QStringLiteral("/app/main"))
            + QStringLiteral("?tab=trade"),
        nullptr);
}
