#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QList>
#include <QString>

// One entry of a menu the server defines (the home page's function grid, the Me page's
// menu list and service row): its code, display name, icon address and the router link
// a tap opens.
struct OVRINCommonMenuModelzqv : OVRINBaseModelzqv {
    QString menu;       // the entry's code: "SETTING", "SWITCH_DEMO", "GROUP" ...
    QString menuName;
    QString icon;
    QString link;

    // The settings entry the Me page ends its list with (no icon), named in the current language.
    static OVRINCommonMenuModelzqv settingModel();
    // The entry that makes the demo account current (no icon), named in the current language.
    static OVRINCommonMenuModelzqv switchToDemoAccountModel();

    OVRIN_MODEL(OVRINCommonMenuModelzqv, OVRIN_FIELD(menu), OVRIN_FIELD(menuName), OVRIN_FIELD(icon),
                OVRIN_FIELD(link))
};

// A named group of menu entries.
struct OVRINCommonMenuCategoryModelzqv : OVRINBaseModelzqv {
    QString category;
    QList<OVRINCommonMenuModelzqv> menuList;

    OVRIN_MODEL(OVRINCommonMenuCategoryModelzqv, OVRIN_FIELD(category), OVRIN_FIELD(menuList))
};
