#pragma once

// BOLL: Bollinger bands (middle, top and bottom lines) in the candle area. The settings'
// first parameter is the period, the last the width in standard deviations; without
// settings of exactly two parameters the period is 20 and the width 2.

#include "charts/bases/layers/ScriptIndexLayer.h"

class OVRINBOLLLayerzqv : public ScriptIndexLayer {
    Q_OBJECT
public:
    OVRINBOLLLayerzqv();
};
