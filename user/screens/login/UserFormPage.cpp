/*
 * Stacks a form's rows down the page and keeps one submit button in step with them. Edits to the
 * inputs end in formChanged, which enables the button from isFilled and m_busy; account edits pass
 * through accountEdited first, so the code input knows where to send. A tap reaches the subclass's
 * submit, which validates, calls runRequest and may finish with signInWithAnswer and closePage.
 * Subclasses call the base viewDidLoad first, then add account rows before a code input, and the
 * submit row after the inputs.
 */
#include "user/screens/login/UserFormPage.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINRunInfozqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/input/NSString+Extension.h"
#include "ui/popup/OVRINCommonToastViewzqv.h"
#include "ui/state/UIView+Hud.h"
#include "user/screens/input/OVRINPasswordTextFieldView.h"
#include "user/screens/input/OVRINPhoneTextFieldView.h"
#include "user/screens/input/OVRINSmsCodeTextFieldView.h"
#include "user/screens/login/UserFormMetrics.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QRegularExpression>

namespace {

// The toast's check-mark style.

bool formLooksLikeEmail(const QString& text) {
    static const QRegularExpression email(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s.]+$"));
    return email.match(text.trimmed()).hasMatch();
}

} // namespace

bool isSignInFlowPage(const platform::ViewController* controller) {
    // The cast gives null for a null controller and for one that is not a form page, so both
    // answer false.
    const auto* page = qobject_cast<const UserFormPage*>(controller);
    return page && page->isSignInFlow();
}

UserFormPage::UserFormPage() = default;
UserFormPage::~UserFormPage() = default;

// The heading becomes the first row, so later rows have something to hang from. It starts empty,
// and setHeading needs it to exist.
void UserFormPage::viewDidLoad() {
    OVRINBaseViewControllerzqv::viewDidLoad();
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    m_content = view();
    m_content->setBackgroundColor(theme.backgroundColor);
    m_heading = ovrin_createLabelWithText(QString(), platform::Fonts::system(user_form_metrics::kUserFormPageHeadingFont, platform::FontWeight::Semibold),
                                          theme.titleColor, Qt::AlignLeft);
    m_heading->setObjectName(QStringLiteral("formHeading"));
    m_heading->setNumberOfLines(0);
    addRow(m_heading, 0, user_form_metrics::kTopGap);
}

// The tip becomes a row at the moment of the call, so call this before adding other rows, and once
// only: each call with a tip adds another line.
void UserFormPage::setHeading(const QString& heading, const QString& tip) {
    m_heading->setText(heading);
    if (tip.isEmpty())
        return;
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    m_tip = addTextRow(tip, 8);
    m_tip->setTextColor(theme.subTitleColor);
}

QWidget* UserFormPage::lastRow() const {
    // Rows are held by QPointer, so one deleted since it was added reads as null and is skipped.
    // The next row then hangs from the nearest one still alive.
    for (qsizetype i = m_rows.size() - 1; i >= 0; --i)
        if (m_rows[i])
            return m_rows[i];
    return nullptr;
}

// Each row's top is tied to the bottom of the row above, so a label that wraps to more lines
// pushes down what follows. The first row has none above and starts from the safe area: the
// heading sits 24 below it, and a tip 8 below the heading.
void UserFormPage::addRow(QWidget* row, int height, int spacing) {
    QWidget* above = lastRow();
    m_content->addSubview(row);
    ovrin_makeLayouts(row, [&](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_content).inset(user_form_metrics::kSide);
        if (above)
            make.top().equalTo(platform::anchors(above).bottom).offset(spacing);
        else
            make.top().equalTo(platform::anchors(m_content).safeTop).offset(spacing);
        // With 0 no height is fixed, which lets multi-line labels grow with their text.
        if (height > 0)
            make.height().equalTo(height);
    });
    m_rows.append(row);
}

platform::Label* UserFormPage::addTextRow(const QString& text, int spacing) {
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    platform::Label* label =
        ovrin_createLabelWithText(text, platform::Fonts::system(user_form_metrics::kUserFormPageLabelFont), theme.lightTitleColor, Qt::AlignLeft);
    label->setNumberOfLines(0);
    addRow(label, 0, spacing);
    return label;
}

platform::Button* UserFormPage::kindTab(AccountKind kind) const {
    return kind == AccountKind::Phone ? m_phoneTab : m_emailTab;
}

// Expects both kinds in the list, since a tab's place is its index there: with phone first the
// tabs start at x 0 and 90. Each is 33 high (36 less 3), leaving the bottom strip for the line
// that marks the selection.
void UserFormPage::buildKindTabs(const QList<AccountKind>& kinds) {
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    auto* bar = new platform::View;
    auto makeTab = [&](AccountKind kind, const QString& key, int index) {
        auto* tab = createButtonWithText(NSLocalizedString(key), theme.lightTitleColor,
                                         platform::Fonts::system(user_form_metrics::kUserFormPageTabFont, platform::FontWeight::Medium));
        tab->setObjectName(kind == AccountKind::Phone ? QStringLiteral("phoneTab") : QStringLiteral("emailTab"));
        tab->setTitleColor(theme.titleColor, platform::ControlState::Selected);
        tab->setContentHorizontalAlignment(Qt::AlignLeft);
        bar->addSubview(tab);
        tab->setGeometry(index * user_form_metrics::kTabWidth, 0, user_form_metrics::kTabWidth, user_form_metrics::kTabHeight - user_form_metrics::kTabLineHeight);
        addEvents(tab, platform::ControlEvent::TouchUpInside,
                  platform::guarded(this, [this, kind](platform::Button*) { selectKind(kind); }));
        return tab;
    };
    m_phoneTab = makeTab(AccountKind::Phone, QStringLiteral("Login_Tab_Phone"), kinds.indexOf(AccountKind::Phone));
    m_emailTab = makeTab(AccountKind::Email, QStringLiteral("Login_Tab_Email"), kinds.indexOf(AccountKind::Email));
    m_tabLine = new platform::View;
    m_tabLine->setBackgroundColor(theme.titleColor);
    // Half the line's height of 3, which rounds its ends fully.
    m_tabLine->setCornerRadius(1.5);
    bar->addSubview(m_tabLine);
    addRow(bar, user_form_metrics::kTabHeight, user_form_metrics::kSectionGap);
}

// Both inputs are made even when one kind is offered, so a non-null m_phoneField means the e-mail
// field exists too. They fill the same slot and selectKind shows one of them, so switching kinds
// moves no other row. The assert allows one call per form.
void UserFormPage::addAccountRows(const QList<AccountKind>& kinds) {
    Q_ASSERT(!kinds.isEmpty() && !m_phoneField);
    if (kinds.size() > 1)
        buildKindTabs(kinds);
    auto* slot = new platform::View;
    m_phoneField = new OVRINPhoneTextFieldView(slot);
    m_phoneField->setObjectName(QStringLiteral("phoneField"));
    m_phoneField->setPlaceholder(NSLocalizedString(QStringLiteral("Login_Phone_Placeholder")));
    m_emailField = new OVRINTextFieldView(slot);
    m_emailField->setObjectName(QStringLiteral("emailField"));
    m_emailField->field()->setKeyboardType(platform::KeyboardType::EmailAddress);
    m_emailField->setPlaceholder(NSLocalizedString(QStringLiteral("Login_Email_Placeholder")));
    for (OVRINTextFieldView* input : {static_cast<OVRINTextFieldView*>(m_phoneField), m_emailField}) {
        ovrin_makeLayouts(input, [slot](platform::ConstraintMaker& make) { make.edges().equalTo(slot); });
        input->setValueChangedBlock(platform::guarded(this, [this](const QString&) { accountEdited(); }));
    }
    // The three values are ignored because accountEdited reads the account back from the fields.
    m_phoneField->setInputValueChangeBlock(
        platform::guarded(this, [this](const QString&, const QString&, const QString&) { accountEdited(); }));
    // Under the tabs the input sits 16 away; without tabs it starts the section itself and takes
    // the wider 28.
    addRow(slot, user_form_metrics::kFieldHeight, kinds.size() > 1 ? user_form_metrics::kRowGap : user_form_metrics::kSectionGap);
    selectKind(kinds.first());
}

// Also runs from addAccountRows, before later rows exist, so an override of accountKindChanged
// must cope with members that are still null. Text typed under the other kind is kept, as its
// field is only hidden.
void UserFormPage::selectKind(AccountKind kind) {
    m_kind = kind;
    const bool phone = kind == AccountKind::Phone;
    if (m_phoneField) {
        m_phoneField->setHidden(!phone);
        m_emailField->setHidden(phone);
    }
    if (m_phoneTab) {
        m_phoneTab->setSelected(phone);
        m_emailTab->setSelected(!phone);
        const platform::Button* selected = phone ? m_phoneTab : m_emailTab;
        // The line takes its x from the selected tab and its y from the strip below it: with
        // e-mail as the second tab, x is 90 and y is 33.
        m_tabLine->setGeometry(selected->x(), user_form_metrics::kTabHeight - user_form_metrics::kTabLineHeight, user_form_metrics::kTabLineWidth, user_form_metrics::kTabLineHeight);
    }
    // The other field now supplies the account, so the code destination and the button are worked
    // out again before the subclass hears of the change.
    accountEdited();
    accountKindChanged();
}

// Gives the text as typed, without the checks of validatedAccount. It is empty on pages that have
// no account inputs.
QString UserFormPage::accountText() const {
    if (!m_phoneField)
        return {};
    return m_kind == AccountKind::Phone ? m_phoneField->regionPhone() : m_emailField->text().trimmed();
}

void UserFormPage::accountEdited() {
    // Without account inputs the destination is left alone, because there the subclass sets it.
    if (m_codeField && m_phoneField)
        m_codeField->updateDest(accountText(), m_kind);
    formChanged();
}

OVRINSmsCodeTextFieldView* UserFormPage::makeCodeField() {
    // The form keeps a single code input, which codeField returns.
    Q_ASSERT(!m_codeField);
    m_codeField = new OVRINSmsCodeTextFieldView;
    m_codeField->setObjectName(QStringLiteral("codeField"));
    m_codeField->setPlaceholder(NSLocalizedString(QStringLiteral("Login_Code_Placeholder")));
    m_codeField->setValueChangedBlock(platform::guarded(this, [this](const QString&) { formChanged(); }));
    // A form with its own address field sends a code only to an address that reads right,
    // and says so at that field (a phone number the code input checks itself).
    if (m_phoneField)
        m_codeField->sendButton()->setDestinationCheck([page = QPointer<UserFormPage>(this)] {
            // For e-mail the check runs validatedAccount, which also shows the warning at the
            // field. A page already gone answers false, so nothing is sent for it.
            return page && (page->m_kind != AccountKind::Email || page->validatedAccount().has_value());
        });
    // Joined to the form before accountEdited, so the button's state already counts the empty
    // code. That call also hands over an account typed earlier.
    m_inputs.append(m_codeField);
    accountEdited();
    return m_codeField;
}

OVRINSmsCodeTextFieldView* UserFormPage::addCodeRow() {
    OVRINSmsCodeTextFieldView* field = makeCodeField();
    addRow(field, user_form_metrics::kFieldHeight, user_form_metrics::kRowGap);
    return field;
}

// Does not refresh the button itself; an input made after addSubmitRow counts from the next
// formChanged on.
OVRINPasswordTextFieldView* UserFormPage::makePasswordField(const QString& placeholder) {
    auto* field = new OVRINPasswordTextFieldView;
    field->setPlaceholder(placeholder);
    field->setValueChangedBlock(platform::guarded(this, [this](const QString&) { formChanged(); }));
    m_inputs.append(field);
    return field;
}

OVRINPasswordTextFieldView* UserFormPage::addPasswordRow(const QString& placeholder) {
    OVRINPasswordTextFieldView* field = makePasswordField(placeholder);
    addRow(field, user_form_metrics::kFieldHeight, user_form_metrics::kRowGap);
    return field;
}

platform::Button* UserFormPage::addSubmitRow(const QString& title) {
    m_submit = blackNormalStyle(title);
    m_submit->setObjectName(QStringLiteral("submitButton"));
    // The state is tested again at the tap, so submit does not depend on the button's enabled flag
    // alone and a second request cannot start from here while one is running.
    addEvents(m_submit, platform::ControlEvent::TouchUpInside, platform::guarded(this, [this](platform::Button*) {
                  if (!m_busy && isFilled())
                      submit();
              }));
    addRow(m_submit, user_form_metrics::kButtonHeight, user_form_metrics::kSectionGap);
    // Sets the first state, usually disabled, as no edit has happened yet.
    formChanged();
    return m_submit;
}

// Counts just what the user can see: the account input of the selected kind and the inputs that
// are not hidden. With phone selected an empty e-mail field does not block the button, and a page
// can swap a password for a code by hiding one of them.
bool UserFormPage::isFilled() const {
    if (m_phoneField) {
        const bool accountFilled =
            m_kind == AccountKind::Phone ? m_phoneField->isNotEmpty() : m_emailField->isNotEmpty();
        if (!accountFilled)
            return false;
    }
    for (const OVRINTextFieldView* input : m_inputs)
        if (!input->isHidden() && !input->isNotEmpty())
            return false;
    return true;
}

void UserFormPage::formChanged() {
    // The inputs call this while the page is still being built, before there is a button.
    if (m_submit)
        m_submit->setEnabled(!m_busy && isFilled());
    // An edit after a broken rule turns its line back to a tip.
    if (m_ruleBroken && !m_busy) {
        m_ruleBroken->setTextColor(OVRINThemeManagerzqv::sharedManager().lightTitleColor);
        m_ruleBroken = nullptr;
    }
}

// Compares the whole text, so a row is found only if it was made from the same localized string.
platform::Label* UserFormPage::ruleLine(const QString& rule) const {
    for (const QPointer<QWidget>& row : m_rows) {
        auto* label = qobject_cast<platform::Label*>(row.data());
        if (label && label->text() == rule)
            return label;
    }
    return nullptr;
}

// Needs addAccountRows to have run, as it reads the fields directly.
std::optional<QString> UserFormPage::validatedAccount() {
    if (m_kind == AccountKind::Phone) {
        const qint64 phoneLength = OVRINRunInfozqv::sharedManager().settingModel.phoneLength;
        // The configured length is a minimum: with 9, a number of 8 characters is refused while 9
        // or more pass. The region code must be there too, because the result is built from both.
        if (m_phoneField->number().size() < phoneLength || m_phoneField->regionCode().isEmpty()) {
            m_phoneField->showWarnMessage(NSLocalizedString(QStringLiteral("Login_Msg_Phone_InValid")));
            return std::nullopt;
        }
        return m_phoneField->regionPhone();
    }
    const QString email = m_emailField->text().trimmed();
    if (!formLooksLikeEmail(email)) {
        m_emailField->showWarnMessage(NSLocalizedString(QStringLiteral("Login_Msg_Email_InValid")));
        return std::nullopt;
    }
    return email;
}

std::optional<QString> UserFormPage::validatedPassword(OVRINPasswordTextFieldView* field) {
    const auto& settings = OVRINRunInfozqv::sharedManager().settingModel;
    const QString password = field->text();
    // Both limits are included: with 8 and 24, a password of 7 or 25 characters fails and one of 8
    // or 24 goes on to the character check. The text is not trimmed, so spaces count.
    if (password.size() < settings.minPwdLength || password.size() > settings.maxPwdLength || !isValidPwd(password)) {
        const QString rule = NSLocalizedString(QStringLiteral("Login_Msg_Pwd_Rule"));
        // A page that states the rule under its inputs shows that line in red; written
        // into the field as well, the error would lie over what the user typed.
        if (platform::Label* line = ruleLine(rule)) {
            line->setTextColor(OVRINThemeManagerzqv::sharedManager().redColor);
            // Remembered so that formChanged can give the line its normal color back at the next
            // edit.
            m_ruleBroken = line;
        } else {
            field->showWarnMessage(rule);
        }
        return std::nullopt;
    }
    return password;
}

// The starter must pass the completion on for failures too, since nothing else clears m_busy or
// takes the loading indicator away.
void UserFormPage::runRequest(const RequestStarter& start,
                              std::function<void(const OVRINResponseResultzqv& result)> done) {
    // Set before formChanged, which reads it to disable the button and to leave a red rule line
    // alone.
    m_busy = true;
    formChanged();
    showHUDLoading(view());
    // The page is held weakly: if it is closed before the answer, the completion returns without
    // calling done, so done may use the page's members.
    start([self = QPointer<UserFormPage>(this), done = std::move(done)](const OVRINResponseResultzqv& result) {
        if (!self)
            return;
        // The busy state is cleared before done runs, so done can start a follow-up request
        // without having its busy state undone here. It comes last also because it may close the
        // page.
        self->m_busy = false;
        dismissHUDLoading(self->view());
        self->formChanged();
        done(result);
    });
}

void UserFormPage::showMessage(const QString& text) {
    if (!text.isEmpty())
        showHUDMessage(view(), text);
}

void UserFormPage::showSuccessToast(const QString& text) {
    OVRINCommonToastViewzqv::viewWithStyle(ToastStyle::Check, text, QString())->showToast();
}

// A failed answer and a successful one without a token take the same path: a message is shown and
// the page stays. The server's text is preferred, with the general network error when it sent
// none.
bool UserFormPage::signInWithAnswer(const OVRINResponseResultzqv& result) {
    const QString token = result.isSuccess() ? result.responseJson().toString() : QString();
    if (token.isEmpty()) {
        showMessage(result.responseMessage.isEmpty() ? NSLocalizedString(QStringLiteral("Net_Error"))
                                                     : result.responseMessage);
        return false;
    }
    // The token is handed over before the pages close, so code that runs once they are gone comes
    // after the sign-in.
    OVRINUserManagerzqv::sharedManager().onUpdateToken(token);
    closePage(true);
    return true;
}

// With home, sign-in and registration on the stack, closing registration after a sign-in moves
// first from 2 to 1, stops at home and pops to it. Without the flag first stays 2 and the sign-in
// page comes back.
void UserFormPage::closePage(bool withSignInPages) {
    platform::NavigationController* nav = navigationController();
    if (!nav) {
        if (presentingViewController())
            dismissViewController(true);
        return;
    }
    const QList<Ptr> stack = nav->viewControllers();
    qsizetype first = stack.indexOf(sharedFromThis());
    if (withSignInPages) {
        // Only an unbroken run of sign-in pages directly below is taken; the first other page ends
        // it, even if more lie deeper.
        while (first > 0 && isSignInFlowPage(stack[first - 1].get()))
            --first;
    }
    // At 0 there is no page below to return to, so the whole presented stack is dismissed instead.
    // A stack that was not presented stays as it is.
    if (first > 0) {
        nav->popToViewController(stack[first - 1].get(), true);
    } else if (nav->presentingViewController()) {
        nav->dismissViewController(true);
    }
}
