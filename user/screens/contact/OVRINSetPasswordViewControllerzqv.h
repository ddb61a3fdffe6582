#pragma once

#include "user/screens/login/UserFormPage.h"

class OVRINPasswordTextFieldView;

// The password page ("/app/setpwd", signed in): a code sent to the user's own phone (or
// e-mail when no phone is bound) and the new password twice. Other devices signed in to
// the account sign in again afterwards.
class OVRINSetPasswordViewControllerzqv : public UserFormPage {
    Q_OBJECT
public:
    OVRINPasswordTextFieldView* passwordField() const { return m_passwordField; }
    OVRINPasswordTextFieldView* confirmField() const { return m_confirmField; }

protected:
    void viewDidLoad() override;
    void submit() override;

private:
    OVRINPasswordTextFieldView* m_passwordField = nullptr;
    OVRINPasswordTextFieldView* m_confirmField = nullptr;
};
