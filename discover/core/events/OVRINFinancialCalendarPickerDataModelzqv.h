#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

// One reminder time an event offers: the text of the choice, how many minutes before the
// release the reminder comes and the type the server knows it by ("remindType").
struct OVRINFinancialCalendarPickerDataModelzqv : OVRINBaseModelzqv {
    QString title;
    qint64 timeOffset = 0;
    QString type;

    OVRIN_MODEL(OVRINFinancialCalendarPickerDataModelzqv, OVRIN_FIELD(title), OVRIN_FIELD(timeOffset), OVRIN_FIELD(type))
};
