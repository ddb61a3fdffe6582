#pragma once

#include "messages/screens/settings/NotifySwitchPage.h"

// The e-mail notification switches.
class OVRINNotifyEmailSettingViewControllerzqv : public NotifySwitchPage {
    Q_OBJECT
public:
    OVRINNotifyEmailSettingViewControllerzqv();
};
