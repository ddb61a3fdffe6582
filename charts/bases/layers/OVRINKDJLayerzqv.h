#pragma once

// KDJ: the stochastic K, D and J lines in the sub area.

#include "charts/bases/layers/ScriptIndexLayer.h"

class OVRINKDJLayerzqv : public ScriptIndexLayer {
    Q_OBJECT
public:
    OVRINKDJLayerzqv();
};
