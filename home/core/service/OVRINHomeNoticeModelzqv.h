#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

// One notice of the home page's notice ticker: its title is the line shown, its link the
// router or web address a tap opens (none: the tap does nothing).
struct OVRINHomeNoticeModelzqv : OVRINBaseModelzqv {
    QString id;
    QString title;
    QString content;
    QString link;
    QString time;

    OVRIN_MODEL(OVRINHomeNoticeModelzqv, OVRIN_FIELD(id), OVRIN_FIELD(title), OVRIN_FIELD(content), OVRIN_FIELD(link),
                OVRIN_FIELD(time))
};
