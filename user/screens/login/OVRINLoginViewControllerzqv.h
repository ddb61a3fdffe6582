#pragma once

#include "user/screens/login/UserFormPage.h"

#include <functional>

class OVRINPasswordTextFieldView;

// The sign-in page ("/app/login"): phone or e-mail, with the password or with a code sent
// there, or with a Google, Facebook or Apple account. A sign-in stores the token in the
// session and closes the page (with the registration and password pages opened from it);
// the dealloc block runs once the page is gone, signed in or not.
class OVRINLoginViewControllerzqv : public UserFormPage {
    Q_OBJECT
public:
    OVRINLoginViewControllerzqv();
    ~OVRINLoginViewControllerzqv() override;

    void setDeallocBlock(std::function<void()> block) { m_deallocBlock = std::move(block); }
    bool isSignInFlow() const override { return true; }

    // Signing in with a code instead of the password.
    bool usesCode() const { return m_usesCode; }
    void setUsesCode(bool usesCode);

    OVRINPasswordTextFieldView* passwordField() const { return m_passwordField; }
    platform::Button* modeButton() const { return m_modeButton; }
    platform::Button* forgetButton() const { return m_forgetButton; }
    platform::Button* socialButton(ThirdPlatform platform) const;

protected:
    void viewDidLoad() override;
    void submit() override;

private:
    void buildLinks();
    void buildSocialRow();
    void signInWithPlatform(ThirdPlatform platform);

    std::function<void()> m_deallocBlock;
    bool m_usesCode = false;
    OVRINPasswordTextFieldView* m_passwordField = nullptr;
    platform::Button* m_modeButton = nullptr;
    platform::Button* m_forgetButton = nullptr;
    QList<platform::Button*> m_socialButtons;
};
