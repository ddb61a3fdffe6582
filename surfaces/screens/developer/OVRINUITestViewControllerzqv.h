#pragma once

#include "ui/base/OVRINBaseViewControllerzqv.h"

// Developer scratch page for interface trials.
class OVRINUITestViewControllerzqv : public OVRINBaseViewControllerzqv {
    Q_OBJECT
public:
    qint64 count = 0;

protected:
    void viewDidLoad() override;
};
