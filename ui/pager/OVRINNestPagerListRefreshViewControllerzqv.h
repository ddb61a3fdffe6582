#pragma once

#include "ui/pager/OVRINNestPagerViewControllerzqv.h"

// The nested pager whose pages pull to refresh by themselves under the pinned bar.
class OVRINNestPagerListRefreshViewControllerzqv : public OVRINNestPagerViewControllerzqv {
    Q_OBJECT
public:
    OVRINNestPagerListRefreshViewControllerzqv();

protected:
    void setupPager() override;
};
