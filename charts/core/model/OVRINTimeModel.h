#pragma once

// The answer of GET /market/timeSharingDiagram: the day's points so far and the number
// of one-minute points the whole trading day holds (the width of the time axis).

#include "charts/core/model/OVRINTimeModelzqv.h"
#include "foundation/util/OVRINBaseModelzqv.h"

struct OVRINTimeModel : OVRINBaseModelzqv {
    qint64 minute1Count = 0;
    MinutePoints selectKlineCacheSubList;

    OVRIN_MODEL(OVRINTimeModel, OVRIN_FIELD(minute1Count), OVRIN_FIELD(selectKlineCacheSubList))
};
