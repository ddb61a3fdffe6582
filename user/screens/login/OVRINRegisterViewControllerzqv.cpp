/*
 * Builds the form from the shared rows of UserFormPage, then validates it, sends it and handles
 * the answer. The bonus manager is the one source for voucher text: the label under the button and
 * the quit alert both take it from voucherText, so they agree. Back navigation goes through
 * mayLeave, which either lets the page go or keeps it and leaves the pop to the alert. A submit
 * runs validation, request, sign-in, then analytics and toast, and stops at the first step that
 * fails.
 */
#include "user/screens/login/OVRINRegisterViewControllerzqv.h"

#include "config/OVRINAnalyticszqv.h"
#include "config/OVRINBundleExzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/view/Label.h"
#include "rewards/core/bonus/OVRINBonusInfoManagerzqv.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "user/screens/input/OVRINPasswordTextFieldView.h"
#include "user/screens/input/OVRINSmsCodeTextFieldView.h"

// The order of the rows matters: the base makes the heading that the first row hangs from, and the
// code row ties itself to the account inputs only if they already exist. The submit row comes
// after the inputs so that its first enabled state counts them all.
void OVRINRegisterViewControllerzqv::viewDidLoad() {
    UserFormPage::viewDidLoad();
    setHeading(NSLocalizedString(QStringLiteral("Register_Title")), NSLocalizedString(QStringLiteral("Register_Subtitle")));
    addAccountRows({AccountKind::Phone, AccountKind::Email});
    addCodeRow();
    m_passwordField = addPasswordRow(NSLocalizedString(QStringLiteral("Register_Password_Placeholder")));
    m_passwordField->setObjectName(QStringLiteral("passwordField"));
    // validatedPassword finds this line by its text and turns it red, so it has to stay the same
    // localized string as the rule used there. With another text the error would go into the
    // password field instead.
    addTextRow(NSLocalizedString(QStringLiteral("Login_Msg_Pwd_Rule")), 8);
    addSubmitRow(NSLocalizedString(QStringLiteral("Register_Btn")));
    m_welcomeBonusLabel = addTextRow(QString(), 12);
    m_welcomeBonusLabel->setObjectName(QStringLiteral("registerWelcomeBonus"));
    showWelcomeBonus();
    // Information already held is shown as it is, without a request. Otherwise the label stays
    // hidden until the answer, and the guard drops the callback if the page has gone by then.
    if (!OVRINBonusInfoManagerzqv::sharedManager().bonusInfoModel())
        OVRINBonusInfoManagerzqv::sharedManager().ovrin_getBonusWithCompletion(platform::guarded(this, [this] { showWelcomeBonus(); }));
}

// Missing information and an empty amount both give an empty string, which callers read as "no
// voucher". The amount takes the place of the "%@" in the localized sentence.
QString OVRINRegisterViewControllerzqv::voucherText() const {
    const auto& info = OVRINBonusInfoManagerzqv::sharedManager().bonusInfoModel();
    if (!info || info->registerVoucherBonus.isEmpty())
        return {};
    return NSLocalizedString(QStringLiteral("Register_Welcome_Bonus"))
        .replace(QStringLiteral("%@"), OVRINQuotationUtilzqv::currencyString_minDecimals(info->registerVoucherBonus, 0));
}

// Runs once while the page is built and again when the information arrives, so it must be able to
// both hide and show the label.
void OVRINRegisterViewControllerzqv::showWelcomeBonus() {
    const QString voucher = voucherText();
    m_welcomeBonusLabel->setHidden(voucher.isEmpty());
    if (!voucher.isEmpty())
        m_welcomeBonusLabel->setText(voucher);
}

bool OVRINRegisterViewControllerzqv::navigationShouldPopOnBackButton() { return mayLeave(); }

bool OVRINRegisterViewControllerzqv::navigationShouldBeginBackSwipe() { return mayLeave(); }

// Returning true lets the navigation go on. Returning false stops it, and from then on only the
// alert's give-up action pops the page; the continue action has no handler, so the user stays.
bool OVRINRegisterViewControllerzqv::mayLeave() {
    const QString voucher = voucherText();
    if (voucher.isEmpty()) {
        // No completion is passed because the page is about to go; the result is for whoever reads
        // the manager next.
        OVRINBonusInfoManagerzqv::sharedManager().ovrin_getBonusWithCompletion();
        return true;
    }
    auto* alert = OVRINAlertViewzqv::viewWithTitle(
        QString(), voucher, Qt::AlignHCenter,
        {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_Giveup")), 0,
                                              platform::guarded(this,
                                                                [this] {
                                                                    // The navigation controller is looked up when the
                                                                    // action is tapped, not when the alert is built, and
                                                                    // may be null by then.
                                                                    if (platform::NavigationController* nav = navigationController())
                                                                        nav->popViewController(true);
                                                                })),
         OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_Continue")), 1)});
    alert->setObjectName(QStringLiteral("registerQuitAlert"));
    alert->showAlertViewStyleOnParentController(this);
    return false;
}

void OVRINRegisterViewControllerzqv::submit() {
    // Both checks run before either result is tested, so a bad account and a bad password are
    // reported by the same tap.
    const std::optional<QString> account = validatedAccount();
    const std::optional<QString> password = validatedPassword(m_passwordField);
    if (!account || !password)
        return;
    // The kind is taken now and captured by value, so the request and the analytics event name the
    // kind that was submitted even if the tabs change before the answer.
    const AccountKind kind = accountKind();
    const QString code = codeField()->text().trimmed();
    runRequest(
        [kind, account, code, password](auto done) {
            OVRINUserNetServicezqv::ovrin_registerWithAccount(kind, *account, code, *password, done);
        },
        [this, kind](const OVRINResponseResultzqv& result) {
            // What the demo account receives, read before the sign-in clears the information.
            const auto& held = OVRINBonusInfoManagerzqv::sharedManager().bonusInfoModel();
            // Copied into a string of its own, since the held information does not outlast the
            // sign-in below. It stays empty when nothing is held, which selects the plain success
            // text.
            const QString demoBonus = held ? held->demoBonus : QString();
            // On failure the message has already been shown and the page stays open for another
            // try. On success the page is already closing, so the steps below use only captured
            // values, the shared managers and a static toast.
            if (!signInWithAnswer(result))
                return;
            OVRINAnalyticszqv::logEvent(QStringLiteral("sign_up"),
                                        {{QStringLiteral("method"), kind == AccountKind::Phone ? QStringLiteral("phone")
                                                                                               : QStringLiteral("email")}});
            // The welcome rewards now belong to the new user.
            OVRINBonusInfoManagerzqv::sharedManager().ovrin_getBonusWithCompletion();
            showSuccessToast(demoBonus.isEmpty()
                                 ? NSLocalizedString(QStringLiteral("Register_Success"))
                                 : NSLocalizedString(QStringLiteral("Register_Success_Demo_Bonus"))
                                       .replace(QStringLiteral("%@"), OVRINQuotationUtilzqv::currencyString_minDecimals(demoBonus, 0)));
        });
}
