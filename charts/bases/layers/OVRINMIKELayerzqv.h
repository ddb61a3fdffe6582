#pragma once

// MIKE: three resistance and three support levels over 12 bars. No chart list names it
// yet.

#include "charts/bases/layers/ScriptIndexLayer.h"

class OVRINMIKELayerzqv : public ScriptIndexLayer {
    Q_OBJECT
public:
    OVRINMIKELayerzqv();
};
