#pragma once

// MACD: the DIFF and DEA lines over the STICK histogram in the sub area; bars of 0 and
// above in the rise colour, below 0 in the fall colour.

#include "charts/bases/layers/ScriptIndexLayer.h"

class OVRINMACDLayerzqv : public ScriptIndexLayer {
    Q_OBJECT
public:
    OVRINMACDLayerzqv();
};
