#include "surfaces/screens/developer/OVRINUITestViewControllerzqv.h"

void OVRINUITestViewControllerzqv::viewDidLoad() {
    OVRINBaseViewControllerzqv::viewDidLoad();
    setTitle(QStringLiteral("UITest"));
}
