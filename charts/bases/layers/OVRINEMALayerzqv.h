#pragma once

// EMA: exponential moving averages of the close, one line per period, in the candle area.

#include "charts/bases/layers/ScriptIndexLayer.h"

class OVRINEMALayerzqv : public ScriptIndexLayer {
    Q_OBJECT
public:
    OVRINEMALayerzqv();
};
