/*
 * Answers the access question from the session's login state alone and, on refusal, starts the
 * sign-in route itself.
 */
#include "user/core/guards/OVRINLoginInterceptorzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "user/core/session/OVRINUserManagerzqv.h"

bool OVRINLoginInterceptorzqv::ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl&, const OVRINRouterItemzqv&) {
    if (OVRINUserManagerzqv::sharedManager().isLogin())
        return true;
    openSignInPage();
    return false;
}

// Static, so another guard can send a signed-out user the same way.
void OVRINLoginInterceptorzqv::openSignInPage() {
    OVRINRouterzqv::openURLString(
        OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"), QStringLiteral("/app/login")),
        nullptr);
}
