#pragma once

#include "user/screens/contact/AccountChangePage.h"

// Changes the signed-in user's phone number (binds one when there is none yet).
class OVRINPhoneEditViewController : public AccountChangePage {
    Q_OBJECT
protected:
    AccountKind kindForPage() const override { return AccountKind::Phone; }
};
