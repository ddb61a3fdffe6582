#include "user/screens/contact/AccountChangePage.h"

#include "config/OVRINAnalyticszqv.h"
#include "config/OVRINBundleExzqv.h"
#include "user/screens/contact/AccountDisplay.h"
#include "user/screens/input/OVRINSmsCodeTextFieldView.h"
#include "user/core/session/OVRINUserManagerzqv.h"

namespace {

QString accountPageBoundValue(AccountKind kind) {
    const auto user = OVRINUserManagerzqv::sharedManager().user();
    if (!user)
        return {};
    return kind == AccountKind::Phone ? user->mobile : user->email;
}

} // namespace

bool AccountChangePage::changesBoundAccount() const { return !accountPageBoundValue(m_pageKind).isEmpty(); }

void AccountChangePage::viewDidLoad() {
    UserFormPage::viewDidLoad();
    m_pageKind = kindForPage();
    const bool phone = m_pageKind == AccountKind::Phone;
    const QString current = accountPageBoundValue(m_pageKind);
    if (current.isEmpty()) {
        setHeading(NSLocalizedString(phone ? QStringLiteral("Bind_Phone_Title") : QStringLiteral("Bind_Email_Title")),
                   NSLocalizedString(phone ? QStringLiteral("Bind_Phone_Tip") : QStringLiteral("Bind_Email_Tip")));
    } else {
        const QString shown = account_display::shown(current, m_pageKind);
        setHeading(NSLocalizedString(phone ? QStringLiteral("Change_Phone_Title") : QStringLiteral("Change_Email_Title")),
                   QString(NSLocalizedString(QStringLiteral("Change_Current_Tip"))).replace(QStringLiteral("%@"), shown));
    }
    addAccountRows({m_pageKind});
    OVRINSmsCodeTextFieldView* code = addCodeRow();
    if (!phone)
        code->setCodeSentBlock([] { OVRINAnalyticszqv::logEvent(QStringLiteral("bind_email_send_code")); });
    addSubmitRow(NSLocalizedString(QStringLiteral("Btn_Confirm")));
}

void AccountChangePage::submit() {
    const std::optional<QString> dest = validatedAccount();
    if (!dest)
        return;
    const AccountKind kind = m_pageKind;
    const bool change = changesBoundAccount();
    const QString code = codeField()->text().trimmed();
    const QString value = *dest;
    runRequest(
        [kind, change, value, code](auto done) {
            if (change)
                OVRINUserNetServicezqv::ovrin_changeAccount(kind, value, code, done);
            else
                OVRINUserNetServicezqv::ovrin_bindAccount(kind, value, code, done);
        },
        [this, kind, change, value](const OVRINResponseResultzqv& result) {
            if (!result.isSuccess()) {
                showMessage(result.responseMessage);
                return;
            }
            auto& session = OVRINUserManagerzqv::sharedManager();
            if (auto user = session.user()) {
                (kind == AccountKind::Phone ? user->mobile : user->email) = value;
                session.updateUserInfo(user);
            }
            if (kind == AccountKind::Email) {
                if (!change)
                    OVRINAnalyticszqv::logEvent(QStringLiteral("bind_email_success"));
                OVRINAnalyticszqv::logEvent(QStringLiteral("edit_user_email"));
            } else if (!change) {
                OVRINAnalyticszqv::logEvent(QStringLiteral("bind_mobile_success"));
                OVRINAnalyticszqv::logEvent(QStringLiteral("edit_user_mobile"));
            }
            showSuccessToast(NSLocalizedString(QStringLiteral("Bind_Success")));
            accountChanged();
        });
}
