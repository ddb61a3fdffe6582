#pragma once

#include "user/screens/contact/AccountChangePage.h"

// Changes the signed-in user's e-mail address (binds one when there is none yet).
class OVRINEmailEditViewControllerzqv : public AccountChangePage {
    Q_OBJECT
protected:
    AccountKind kindForPage() const override { return AccountKind::Email; }
};
