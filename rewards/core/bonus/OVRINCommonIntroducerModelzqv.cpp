/*
 * Builds the introducer content of each step through one helper: a factory passes its step, text
 * keys, amount and button action, and the helper looks the texts up and puts the amount in. A null
 * amount marks a step without one and leaves out both the substitution and the coloured copy. The
 * texts are fixed when the content is built, while the actions run later, from the button.
 */
#include "rewards/core/bonus/OVRINCommonIntroducerModelzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/FutureCommon.h"

namespace {

// The amount stands out in the introducer's accent blue; a text without it stays plain.
platform::AttributedString introducerRichText(const QString& text, const QString& amount) {
    platform::AttributedString rich = toAttrMWith(text);
    // An amount that is empty but not null still gets this far; it gives no text to colour, so the
    // plain copy is returned.
    if (!amount.isEmpty())
        ovrin_changeWithText(rich, amount, platform::TextAttributes().withColor(OVRINThemeManagerzqv::sharedManager().rewards.introducerAmount));
    return rich;
}

QString introducerPlainText(const QString& format, const QString& amount) {
    if (amount.isNull())
        return format;
    // Takes either marker style: with the amount "50", both "Get %@ now" and "Get %1 now" become
    // "Get 50 now". The replacement works on a copy because the format is const.
    return format.contains(QLatin1String("%@")) ? QString(format).replace(QLatin1String("%@"), amount) : format.arg(amount);
}

OVRINCommonIntroducerModelzqv introducerStep(OVRINCommonIntroducerModelzqv::Step step, const char* title,
                                             const char* contentKey, const QString& amount, const char* button,
                                             std::function<void()> block) {
    OVRINCommonIntroducerModelzqv model;
    model.type = step;
    model.title = NSLocalizedString(QString::fromLatin1(title));
    const QString format = NSLocalizedString(QString::fromLatin1(contentKey));
    model.content = introducerPlainText(format, amount);
    // Coloured from the finished content, not from the format, so the amount is searched for in
    // the text where it already stands.
    if (!amount.isNull())
        model.attrm = introducerRichText(model.content, amount);
    model.buttonTitle = NSLocalizedString(QString::fromLatin1(button));
    model.block = std::move(block);
    return model;
}

void openIntroducerLink(const QString& link) { OVRINRouterzqv::openURLString(link); }

} // namespace

OVRINCommonIntroducerModelzqv OVRINCommonIntroducerModelzqv::ovrin_loginModelWithVoucherAmount(const QString& amount) {
    return introducerStep(Step::Register, "To_Register", "Introducer_Register_Content", amount, "Register", [] {
        openIntroducerLink(OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"),
                                                         QStringLiteral("/app/login/register")));
    });
}

OVRINCommonIntroducerModelzqv OVRINCommonIntroducerModelzqv::ovrin_firstDepositModelWithBonusAmount(const QString& amount) {
    return introducerStep(Step::FirstDeposit, "First_Deposit", "Ovrin_Introducer_First_Deposit_Content", amount,
                          "Capital_Deposit", [] { openIntroducerLink(QStringLiteral("ovrin://qvx/account/recharge")); });
}

OVRINCommonIntroducerModelzqv OVRINCommonIntroducerModelzqv::ovrin_activityModel() {
    return introducerStep(Step::DepositActivity, "Capital_Deposit", "Ovrin_Introducer_Deposit_Activity_Content",
                          QString(), "Capital_Deposit",
                          [] { openIntroducerLink(QStringLiteral("ovrin://qvx/account/recharge")); });
}

OVRINCommonIntroducerModelzqv OVRINCommonIntroducerModelzqv::ovrin_kycModelWithBonusAmount(const QString& amount) {
    return introducerStep(Step::Identity, "To_Register", "Poster_KYC_Certification", amount, "Home_Authorization", [] {
        // The controller is looked up at the press, not when the content is built, as the user may
        // have moved to another screen by then.
        OVRINTradeAccountManagerzqv::shardManager().kycOnController(CommonKit::currentNavigationViewController());
    });
}
