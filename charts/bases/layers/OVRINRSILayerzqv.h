#pragma once

// RSI: the relative strength index, one line per period, in the sub area.

#include "charts/bases/layers/ScriptIndexLayer.h"

class OVRINRSILayerzqv : public ScriptIndexLayer {
    Q_OBJECT
public:
    OVRINRSILayerzqv();
};
