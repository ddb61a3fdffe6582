#pragma once

#include "user/screens/login/UserFormPage.h"

// The frame of the pages that bind or change the signed-in user's phone or e-mail: the
// new phone number or address, the code sent there and a confirm button. The first one is
// bound; a bound one is changed. On success the session's user takes the new value (and
// tells its listeners) before the page finishes.
class AccountChangePage : public UserFormPage {
    Q_OBJECT
public:
    // The kind the page works on, fixed when its view is loaded.
    AccountKind pageKind() const { return m_pageKind; }
    // True while the user already has one of the kind: the page changes it.
    bool changesBoundAccount() const;

protected:
    void viewDidLoad() override;
    void submit() override;

    // The kind, asked once when the view loads.
    virtual AccountKind kindForPage() const = 0;
    // After the user has taken the new value: pops the page by default.
    virtual void accountChanged() { closePage(false); }

private:
    AccountKind m_pageKind = AccountKind::Phone;
};
