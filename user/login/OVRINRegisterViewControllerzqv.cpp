#include "user/login/OVRINRegisterViewControllerzqv.h"

#include "config/OVRINAnalyticszqv.h"
#include "config/OVRINBundleExzqv.h"
#include "user/input/OVRINPasswordTextFieldView.h"
#include "user/input/OVRINSmsCodeTextFieldView.h"

void OVRINRegisterViewControllerzqv::viewDidLoad() {
    UserFormPage::viewDidLoad();
    setHeading(NSLocalizedString(QStringLiteral("Register_Title")), NSLocalizedString(QStringLiteral("Register_Subtitle")));
    addAccountRows({AccountKind::Phone, AccountKind::Email});
    addCodeRow();
    m_passwordField = addPasswordRow(NSLocalizedString(QStringLiteral("Register_Password_Placeholder")));
    m_passwordField->setObjectName(QStringLiteral("passwordField"));
    addTextRow(NSLocalizedString(QStringLiteral("Login_Msg_Pwd_Rule")), 8);
    addSubmitRow(NSLocalizedString(QStringLiteral("Register_Btn")));
}

void OVRINRegisterViewControllerzqv::submit() {
    const std::optional<QString> account = validatedAccount();
    const std::optional<QString> password = validatedPassword(m_passwordField);
    if (!account || !password)
        return;
    const AccountKind kind = accountKind();
    const QString code = codeField()->text().trimmed();
    runRequest(
        [kind, account, code, password](auto done) {
            OVRINUserNetServicezqv::ovrin_registerWithAccount(kind, *account, code, *password, done);
        },
        [this, kind](const OVRINResponseResultzqv& result) {
            if (!signInWithAnswer(result))
                return;
            OVRINAnalyticszqv::logEvent(QStringLiteral("sign_up"),
                                        {{QStringLiteral("method"), kind == AccountKind::Phone ? QStringLiteral("phone")
                                                                                               : QStringLiteral("email")}});
            showSuccessToast(NSLocalizedString(QStringLiteral("Register_Success")));
        });
}
