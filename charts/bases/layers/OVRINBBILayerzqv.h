#pragma once

// BBI: the bull and bear index over the periods 3, 6 and 9. No chart list names it yet.

#include "charts/bases/layers/ScriptIndexLayer.h"

class OVRINBBILayerzqv : public ScriptIndexLayer {
    Q_OBJECT
public:
    OVRINBBILayerzqv();
};
