/*
 * Installs a PagerListRefreshView from the setupPager hook, with this controller as the pager's
 * delegate.
 */
#include "ui/pager/OVRINNestPagerListRefreshViewControllerzqv.h"

#include "ui/pager/PagerListRefreshView.h"

OVRINNestPagerListRefreshViewControllerzqv::OVRINNestPagerListRefreshViewControllerzqv() = default;

void OVRINNestPagerListRefreshViewControllerzqv::setupPager() {
    installPager(new PagerListRefreshView(this));
}
