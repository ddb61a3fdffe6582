#pragma once

#include "user/login/UserFormPage.h"

class OVRINPasswordTextFieldView;

// The registration page ("/app/login/register"): a phone number or e-mail address, the
// code sent there and a password. A registration signs the user in and closes the
// sign-in pages.
class OVRINRegisterViewControllerzqv : public UserFormPage {
    Q_OBJECT
public:
    bool isSignInFlow() const override { return true; }
    OVRINPasswordTextFieldView* passwordField() const { return m_passwordField; }

protected:
    void viewDidLoad() override;
    void submit() override;

private:
    OVRINPasswordTextFieldView* m_passwordField = nullptr;
};
