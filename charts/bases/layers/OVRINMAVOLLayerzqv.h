#pragma once

// MAVOL: moving averages of the volume over 5, 10, 20 and 40 bars, in the sub area above
// the volume bars. No chart list names it yet.

#include "charts/bases/layers/ScriptIndexLayer.h"

class OVRINMAVOLLayerzqv : public ScriptIndexLayer {
    Q_OBJECT
public:
    OVRINMAVOLLayerzqv();
};
