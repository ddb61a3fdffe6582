#pragma once

// ATR: the true range and its average over 24 bars. No chart list names it yet.

#include "charts/bases/layers/ScriptIndexLayer.h"

class OVRINATRLayerzqv : public ScriptIndexLayer {
    Q_OBJECT
public:
    OVRINATRLayerzqv();
};
