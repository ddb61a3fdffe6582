#pragma once

#include "ui/base/OVRINBaseViewControllerzqv.h"
#include "user/core/session/OVRINUserNetServicezqv.h"

#include <QList>
#include <QPointer>
#include <functional>
#include <optional>

namespace platform {
class Button;
class Label;
class View;
}
class OVRINTextFieldView;
class OVRINPhoneTextFieldView;
class OVRINPasswordTextFieldView;
class OVRINSmsCodeTextFieldView;

// The common frame of the sign-in area's pages (sign-in, registration, passwords, phone
// and e-mail): a heading, then rows stacked down the page, the account inputs with their
// phone / e-mail tabs, a code input that sends to the account typed above it, password
// inputs and the primary button, which is enabled while every input of the form holds
// text. Subclasses build their rows in viewDidLoad after calling the base, and act in
// submit().
class UserFormPage : public OVRINBaseViewControllerzqv {
    Q_OBJECT
public:
    UserFormPage();
    ~UserFormPage() override;

    platform::Label* headingLabel() const { return m_heading; }
    platform::Button* submitButton() const { return m_submit; }
    OVRINPhoneTextFieldView* phoneField() const { return m_phoneField; }
    OVRINTextFieldView* emailField() const { return m_emailField; }
    OVRINSmsCodeTextFieldView* codeField() const { return m_codeField; }
    // The tab buttons of addAccountRows, phone first.
    platform::Button* kindTab(AccountKind kind) const;
    AccountKind accountKind() const { return m_kind; }
    // The account as the server takes it: calling code-number, or the e-mail address.
    QString accountText() const;
    void selectKind(AccountKind kind);
    // Sign-in, registration and the forgotten password: the pages a sign-in passes
    // through, all closed once the user is signed in.
    virtual bool isSignInFlow() const { return false; }

protected:
    void viewDidLoad() override;

    // ---- building ----------------------------------------------------------------------
    void setHeading(const QString& heading, const QString& tip = QString());
    // Adds the widget as the next row, `height` tall (0: its own size hint), `spacing`
    // below the row above it. The page owns it.
    void addRow(QWidget* row, int height, int spacing);
    // The phone / e-mail tabs (when both kinds are offered) and the account input of the
    // kind; `kinds` lists the kinds offered, the first starting selected.
    void addAccountRows(const QList<AccountKind>& kinds);
    // A code input that sends to the account input above it (or to the destination the
    // subclass gives it when there is none).
    OVRINSmsCodeTextFieldView* addCodeRow();
    OVRINPasswordTextFieldView* addPasswordRow(const QString& placeholder);
    // The same inputs, made and joined to the form without a row of their own (for rows
    // that hold more than one).
    OVRINSmsCodeTextFieldView* makeCodeField();
    OVRINPasswordTextFieldView* makePasswordField(const QString& placeholder);
    // The primary button; a tap runs submit() when the form is filled.
    platform::Button* addSubmitRow(const QString& title);
    // A line of text under the rows (tips, links).
    platform::Label* addTextRow(const QString& text, int spacing);

    // ---- acting ------------------------------------------------------------------------
    virtual void submit() = 0;
    // Every input added holds text. Subclasses with other conditions extend it.
    virtual bool isFilled() const;
    // The kind tabs changed the account kind.
    virtual void accountKindChanged() {}
    // Re-evaluates the primary button.
    void formChanged();

    // The account after its checks, or none after showing under the input why not.
    std::optional<QString> validatedAccount();
    // The password after the rules (8 to 24 letters, digits and the usual symbols), or
    // none after showing why not under the input.
    std::optional<QString> validatedPassword(OVRINPasswordTextFieldView* field);
    // Runs one request with the loading indicator on the page and the button disabled
    // until the answer; the completion runs only while the page lives.
    using RequestStarter = std::function<void(OVRINBaseNetServicezqv::Completion done)>;
    void runRequest(const RequestStarter& start, std::function<void(const OVRINResponseResultzqv& result)> done);
    // A short notice over the page.
    void showMessage(const QString& text);
    // The check toast that drops in from the top: a step done that the page leaves behind.
    static void showSuccessToast(const QString& text);
    // Signs in with the token of an answer and closes the sign-in pages. False (with the
    // server's message shown) when the answer carries none.
    bool signInWithAnswer(const OVRINResponseResultzqv& result);
    // Closes this page: pops it (with a sign-in, also the sign-in pages right under it) or
    // dismisses the stack it was presented in.
    void closePage(bool withSignInPages);

private:
    void buildKindTabs(const QList<AccountKind>& kinds);
    void accountEdited();
    QWidget* lastRow() const;
    // The text row stating the rule, if the page has one.
    platform::Label* ruleLine(const QString& rule) const;

    platform::View* m_content = nullptr;
    platform::Label* m_heading = nullptr;
    platform::Label* m_tip = nullptr;
    // The rule line shown red after a password broke the rule, until the next edit.
    QPointer<platform::Label> m_ruleBroken;
    QList<QPointer<QWidget>> m_rows;
    QList<OVRINTextFieldView*> m_inputs;
    platform::Button* m_phoneTab = nullptr;
    platform::Button* m_emailTab = nullptr;
    platform::View* m_tabLine = nullptr;
    OVRINPhoneTextFieldView* m_phoneField = nullptr;
    OVRINTextFieldView* m_emailField = nullptr;
    OVRINSmsCodeTextFieldView* m_codeField = nullptr;
    platform::Button* m_submit = nullptr;
    AccountKind m_kind = AccountKind::Phone;
    bool m_busy = false;
};

// Whether the controller is one of the pages a sign-in passes through (sign-in,
// registration, forgotten password); closing after a sign-in removes all of them.
bool isSignInFlowPage(const platform::ViewController* controller);
