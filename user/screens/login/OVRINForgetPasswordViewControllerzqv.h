#pragma once

#include "user/screens/login/UserFormPage.h"

class OVRINPasswordTextFieldView;

// The forgotten password ("/app/login/forget"): the phone number or e-mail address of the
// account, the code sent there and a new password twice. Afterwards the user signs in with
// the new password; every other session of the account has ended.
class OVRINForgetPasswordViewControllerzqv : public UserFormPage {
    Q_OBJECT
public:
    bool isSignInFlow() const override { return true; }
    OVRINPasswordTextFieldView* passwordField() const { return m_passwordField; }
    OVRINPasswordTextFieldView* confirmField() const { return m_confirmField; }

protected:
    void viewDidLoad() override;
    void submit() override;

private:
    OVRINPasswordTextFieldView* m_passwordField = nullptr;
    OVRINPasswordTextFieldView* m_confirmField = nullptr;
};
