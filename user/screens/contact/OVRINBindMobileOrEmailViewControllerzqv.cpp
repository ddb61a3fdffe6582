#include "user/screens/contact/OVRINBindMobileOrEmailViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/MainQueue.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/view/Label.h"
#include "rewards/core/bonus/OVRINBonusInfoManagerzqv.h"
#include "ui/helpers/UIViewController+Stack.h"
#include "user/core/session/OVRINUserManagerzqv.h"

void OVRINBindMobileOrEmailViewControllerzqv::viewDidLoad() {
    AccountChangePage::viewDidLoad();
    m_welcomeBonusLabel = addTextRow(QString(), 12);
    m_welcomeBonusLabel->setObjectName(QStringLiteral("bindWelcomeBonus"));
    showWelcomeBonus();
    if (!OVRINBonusInfoManagerzqv::sharedManager().bonusInfoModel())
        OVRINBonusInfoManagerzqv::sharedManager().ovrin_getBonusWithCompletion(platform::guarded(this, [this] { showWelcomeBonus(); }));
}

void OVRINBindMobileOrEmailViewControllerzqv::showWelcomeBonus() {
    if (!m_welcomeBonusLabel)
        return;
    const auto& info = OVRINBonusInfoManagerzqv::sharedManager().bonusInfoModel();
    const bool shown = info && !info->bindMobileOrEmailBonus.isEmpty();
    m_welcomeBonusLabel->setHidden(!shown);
    if (shown)
        m_welcomeBonusLabel->setText(NSLocalizedString(QStringLiteral("Bind_Welcome_Bonus"))
                                         .replace(QStringLiteral("%@"), OVRINQuotationUtilzqv::currencyString_minDecimals(
                                                                            info->bindMobileOrEmailBonus, 0)));
}

AccountKind OVRINBindMobileOrEmailViewControllerzqv::kindForPage() const {
    if (flag == kForceEmail)
        return AccountKind::Email;
    if (flag == kForcePhone)
        return AccountKind::Phone;
    const auto user = OVRINUserManagerzqv::sharedManager().user();
    return !user || user->email.isEmpty() ? AccountKind::Email : AccountKind::Phone;
}

void OVRINBindMobileOrEmailViewControllerzqv::accountChanged() {
    if (finishBlock) {
        m_bound = true;
        finishBlock();
    } else {
        AccountChangePage::accountChanged();
    }
}

void OVRINBindMobileOrEmailViewControllerzqv::viewDidDisappear(bool animated) {
    AccountChangePage::viewDidDisappear(animated);
    if (!m_bound)
        return;
    // Covered by the caller's next step: the form has done its work. Taken out after the
    // push that covered it has ended.
    platform::MainQueue::async(platform::guarded(this, [this] {
        platform::NavigationController* nav = navigationController();
        if (nav && nav->topViewController() != this)
            ovrin_removeCurrentInStack(this);
    }));
}
