/*
 * Checks the login first and the bound phone second, so a signed-out user meets the sign-in page
 * and not the binding alert. Both failing cases refuse the route; binding goes on from the alert's
 * confirm button, and the page gets no finish block, so it pops itself afterwards.
 */
#include "user/core/guards/OVRINMobileInterceptorzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "foundation/util/NoticePresenter.h"
#include "platform/ui/controller/NavigationController.h"
#include "user/core/guards/OVRINBindContactPage.h"
#include "user/core/guards/OVRINLoginInterceptorzqv.h"
#include "user/core/session/OVRINUserManagerzqv.h"

namespace {

void pushPhoneBinding() {
    // The top screen is looked up when the button is pressed, not when the route was refused.
    // Without a navigation stack nothing is pushed.
    platform::ViewController* top = OVRINRouterzqv::currentViewController();
    platform::NavigationController* nav = top ? OVRINRouterzqv::ovrin_navigationControllerFromController(top) : nullptr;
    if (!nav)
        return;
    platform::ViewController::Ptr page = OVRINBindContactPage::make(OVRINBindContactPage::kForcePhone);
    if (!page)
        return;
    page->setHidesBottomBarWhenPushed(true);
    nav->pushViewController(page, true);
}

} // namespace

bool OVRINMobileInterceptorzqv::ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl&, const OVRINRouterItemzqv&) {
    auto& session = OVRINUserManagerzqv::sharedManager();
    if (!session.isLogin()) {
        OVRINLoginInterceptorzqv::openSignInPage();
        return false;
    }
    // A signed-in session can be without a profile; that counts as no phone bound.
    const auto user = session.user();
    if (user && !user->mobile.isEmpty())
        return true;
    notice::showAlert(NSLocalizedString(QStringLiteral("Bind_Mobile_Alert_Title")),
                      NSLocalizedString(QStringLiteral("Bind_Mobile_Alert_Content")),
                      {{.title = NSLocalizedString(QStringLiteral("Btn_Cancel"))},
                       {.title = NSLocalizedString(QStringLiteral("Btn_Confirm")), .primary = true, .block = pushPhoneBinding}},
                      OVRINRouterzqv::currentViewController());
    return false;
}
