#pragma once

#include "ui/pager/OVRINCommonPagerViewControllerzqv.h"

// The tabbed screen whose pages pull to refresh by themselves under the pinned bar.
class OVRINCommonPagerListRefreshViewControllerzqv : public OVRINCommonPagerViewControllerzqv {
    Q_OBJECT
public:
    OVRINCommonPagerListRefreshViewControllerzqv();

protected:
    void setupPager() override;
};
