#pragma once

#include "user/screens/login/UserFormPage.h"

class OVRINPasswordTextFieldView;
namespace platform {
class Label;
}

// The registration page ("/app/login/register"): a phone number or e-mail address, the
// code sent there and a password. A registration signs the user in and closes the
// sign-in pages. The page names the voucher a registration earns; after one it asks for
// the welcome-bonus information again and says what the demo account received. Leaving it
// (the back button or a back swipe) while a voucher is on offer asks first, naming the
// voucher; with none known the information is asked for again and the page just goes.
class OVRINRegisterViewControllerzqv : public UserFormPage {
    Q_OBJECT
public:
    bool isSignInFlow() const override { return true; }
    OVRINPasswordTextFieldView* passwordField() const { return m_passwordField; }
    // The voucher a registration earns; hidden until the welcome-bonus information is held.
    platform::Label* welcomeBonusLabel() const { return m_welcomeBonusLabel; }

    bool navigationShouldPopOnBackButton() override;
    bool navigationShouldBeginBackSwipe() override;

protected:
    void viewDidLoad() override;
    void submit() override;

private:
    void showWelcomeBonus();
    // The voucher a registration earns, as shown; empty while none is known.
    QString voucherText() const;
    // False when the quit alert was shown instead of leaving.
    bool mayLeave();

    OVRINPasswordTextFieldView* m_passwordField = nullptr;
    platform::Label* m_welcomeBonusLabel = nullptr;
};
