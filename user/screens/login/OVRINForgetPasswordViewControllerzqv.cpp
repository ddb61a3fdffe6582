/*
 * Builds the reset form row by row and sends one request once the checks on the page have passed.
 * The account and password checks come from UserFormPage, and this class adds the comparison of
 * the two password entries. A failed answer shows its message and leaves the page open; a success
 * shows a toast and closes it.
 */
#include "user/screens/login/OVRINForgetPasswordViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "user/screens/input/OVRINPasswordTextFieldView.h"
#include "user/screens/input/OVRINSmsCodeTextFieldView.h"

void OVRINForgetPasswordViewControllerzqv::viewDidLoad() {
    UserFormPage::viewDidLoad();
    setHeading(NSLocalizedString(QStringLiteral("Forget_Title")), NSLocalizedString(QStringLiteral("Forget_Subtitle")));
    addAccountRows({AccountKind::Phone, AccountKind::Email});
    addCodeRow();
    m_passwordField = addPasswordRow(NSLocalizedString(QStringLiteral("Password_New_Placeholder")));
    m_passwordField->setObjectName(QStringLiteral("passwordField"));
    m_confirmField = addPasswordRow(NSLocalizedString(QStringLiteral("Password_Confirm_Placeholder")));
    m_confirmField->setObjectName(QStringLiteral("confirmPasswordField"));
    addTextRow(NSLocalizedString(QStringLiteral("Login_Msg_Pwd_Rule")), 8);
    addSubmitRow(NSLocalizedString(QStringLiteral("Forget_Btn")));
}

void OVRINForgetPasswordViewControllerzqv::submit() {
    const std::optional<QString> account = validatedAccount();
    // Runs before the account result is tested, so a bad account does not keep the password from
    // being checked.
    const std::optional<QString> password = validatedPassword(m_passwordField);
    if (!account || !password)
        return;
    // Reached only with a password that passed its own check, so the mismatch warning never stands
    // in for a rule warning.
    if (m_confirmField->text() != *password) {
        m_confirmField->showWarnMessage(NSLocalizedString(QStringLiteral("Password_Msg_Not_Same")));
        return;
    }
    const AccountKind kind = accountKind();
    const QString code = codeField()->text().trimmed();
    // The request block holds copies of the values, so it does not read the fields again when it
    // runs.
    runRequest(
        [kind, account, code, password](auto done) {
            OVRINUserNetServicezqv::ovrin_resetPassword(kind, *account, code, *password, done);
        },
        [this](const OVRINResponseResultzqv& result) {
            if (!result.isSuccess()) {
                showMessage(result.responseMessage);
                return;
            }
            showSuccessToast(NSLocalizedString(QStringLiteral("Forget_Success")));
            closePage(false);
        });
}
