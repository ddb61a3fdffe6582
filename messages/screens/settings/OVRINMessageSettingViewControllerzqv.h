#pragma once

#include "chat/core/service/OVRINChatConversationScreen.h"
#include "messages/screens/settings/NotifySwitchPage.h"

// The registered name of the message-type switches page.
inline const QString kMessageSettingScreenName = QStringLiteral("OVRINMessageSettingViewControllerzqv");

// The message-type switches: announcements, system messages and price-alert messages.
class OVRINMessageSettingViewControllerzqv : public NotifySwitchPage {
    Q_OBJECT
public:
    OVRINMessageSettingViewControllerzqv();
    bool ovrin_qzr_navigationShadowImageHidden() const override { return false; }

protected:
    void switchChanged() override;
};
