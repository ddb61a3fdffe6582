/*
 * Builds the form that sets a new password against a code sent to the signed-in user. viewDidLoad
 * creates the rows and keeps the two password fields, which submit reads, so submit relies on the
 * page having loaded. Submit stops at the first failed check; a failed answer leaves the page open
 * with its message, and a successful one closes it.
 */
#include "user/screens/contact/OVRINSetPasswordViewControllerzqv.h"

#include "config/OVRINAnalyticszqv.h"
#include "config/OVRINBundleExzqv.h"
#include "user/screens/contact/AccountDisplay.h"
#include "user/screens/input/OVRINPasswordTextFieldView.h"
#include "user/screens/input/OVRINSmsCodeTextFieldView.h"

void OVRINSetPasswordViewControllerzqv::viewDidLoad() {
    UserFormPage::viewDidLoad();
    // The heading puts the display form of the destination in place of "%@" in the translated
    // text; the code row below works with ownCodeDest and its kind.
    setHeading(NSLocalizedString(QStringLiteral("Password_Set_Title")),
               QString(NSLocalizedString(QStringLiteral("Password_Code_Send_To"))).replace(QStringLiteral("%@"), account_display::shownOwnCodeDest()));
    OVRINSmsCodeTextFieldView* code = addCodeRow();
    code->updateDest(OVRINUserNetServicezqv::ownCodeDest(), OVRINUserNetServicezqv::ownCodeKind());
    m_passwordField = addPasswordRow(NSLocalizedString(QStringLiteral("Password_New_Placeholder")));
    m_passwordField->setObjectName(QStringLiteral("passwordField"));
    m_confirmField = addPasswordRow(NSLocalizedString(QStringLiteral("Password_Confirm_Placeholder")));
    m_confirmField->setObjectName(QStringLiteral("confirmPasswordField"));
    addTextRow(NSLocalizedString(QStringLiteral("Login_Msg_Pwd_Rule")), 8);
    addSubmitRow(NSLocalizedString(QStringLiteral("Btn_Confirm")));
}

void OVRINSetPasswordViewControllerzqv::submit() {
    const std::optional<QString> password = validatedPassword(m_passwordField);
    if (!password)
        return;
    // The confirmation is compared with the value that passed validation, case included:
    // "Abc12345" against "abc12345" warns on the second field and sends nothing.
    if (m_confirmField->text() != *password) {
        m_confirmField->showWarnMessage(NSLocalizedString(QStringLiteral("Password_Msg_Not_Same")));
        return;
    }
    const QString code = codeField()->text().trimmed();
    // Code and password are captured by copy, so the request depends neither on this method's
    // locals nor on later edits to the fields.
    runRequest([code, password](auto done) { OVRINUserNetServicezqv::ovrin_setPasswordWithCode(code, *password, done); },
               [this](const OVRINResponseResultzqv& result) {
                   if (!result.isSuccess()) {
                       showMessage(result.responseMessage);
                       return;
                   }
                   OVRINAnalyticszqv::logEvent(QStringLiteral("user_set_pwd"));
                   showSuccessToast(NSLocalizedString(QStringLiteral("Password_Set_Success")));
                   closePage(false);
               });
}
