#pragma once

#include "messages/screens/settings/NotifySwitchPage.h"

// The push-notification switches.
// Each time it comes on screen it shows, above the switches, the banner saying that the
// system refuses the app's notifications, while it does.
class OVRINNotifyPushSettingViewControllerzqv : public NotifySwitchPage {
    Q_OBJECT
public:
    OVRINNotifyPushSettingViewControllerzqv();

protected:
    void viewWillAppear(bool animated) override;
};
