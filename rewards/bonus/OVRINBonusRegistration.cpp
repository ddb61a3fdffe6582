#include "rewards/bonus/OVRINBonusRegistration.h"

#include "app/shell/OVRINShellHooks.h"
#include "rewards/bonus/OVRINBonusInfoManagerzqv.h"

void ovrin_installBonusHooks() {
    OVRINShellHooks::shared().createBonusInfoManager = [] { OVRINBonusInfoManagerzqv::sharedManager(); };
}
