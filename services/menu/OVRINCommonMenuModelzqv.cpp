#include "services/menu/OVRINCommonMenuModelzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"

OVRINCommonMenuModelzqv OVRINCommonMenuModelzqv::settingModel() {
    OVRINCommonMenuModelzqv model;
    model.menu = QStringLiteral("SETTING");
    model.menuName = NSLocalizedString(QStringLiteral("Setting_Title"));
    model.link = OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"), QStringLiteral("/app/setting"));
    return model;
}

OVRINCommonMenuModelzqv OVRINCommonMenuModelzqv::switchToDemoAccountModel() {
    OVRINCommonMenuModelzqv model;
    model.menu = QStringLiteral("SWITCH_DEMO");
    model.menuName = NSLocalizedString(QStringLiteral("Switch_To_Demo_Account"));
    model.link = QStringLiteral("ovrin://qvx/app/switch/demo");
    return model;
}
