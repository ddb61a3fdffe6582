#include "user/screens/contact/OVRINBindMobileOrEmailViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/view/Label.h"
#include "rewards/core/bonus/OVRINBonusInfoManagerzqv.h"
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
    if (finishBlock)
        finishBlock();
    else
        AccountChangePage::accountChanged();
}
