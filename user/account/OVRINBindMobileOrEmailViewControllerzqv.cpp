#include "user/account/OVRINBindMobileOrEmailViewControllerzqv.h"

#include "user/session/OVRINUserManagerzqv.h"

AccountKind OVRINBindMobileOrEmailViewControllerzqv::kindForPage() const {
    if (flag == kForceEmail)
        return AccountKind::Email;
    if (flag == kForcePhone)
        return AccountKind::Phone;
    const auto user = OVRINUserManagerzqv::sharedManager().user();
    return !user || user->email.isEmpty() ? AccountKind::Email : AccountKind::Phone;
}

void OVRINBindMobileOrEmailViewControllerzqv::accountChanged() {
    if (finishBlock)
        finishBlock();
    else
        AccountChangePage::accountChanged();
}
