/*
 * Supplies a PagerListRefreshView as the pager and leaves the remaining steps to the shared
 * installPager.
 */
#include "ui/pager/OVRINCommonPagerListRefreshViewControllerzqv.h"

#include "ui/pager/PagerListRefreshView.h"

OVRINCommonPagerListRefreshViewControllerzqv::OVRINCommonPagerListRefreshViewControllerzqv() = default;

void OVRINCommonPagerListRefreshViewControllerzqv::setupPager() {
    installPager(new PagerListRefreshView(this));
}
