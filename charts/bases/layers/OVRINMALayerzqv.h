#pragma once

// MA: simple moving averages of the close, one line per period, in the candle area.

#include "charts/bases/layers/ScriptIndexLayer.h"

class OVRINMALayerzqv : public ScriptIndexLayer {
    Q_OBJECT
public:
    OVRINMALayerzqv();
};
