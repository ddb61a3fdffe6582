#pragma once

// The user's own copy-trading orders: two tabs, the orders the user copied and the orders
// the user published, each a paged list that pulls to refresh.

#include "ui/pager/OVRINCommonPagerListRefreshViewControllerzqv.h"

class OVRINGeniusMyFollowedViewControllerzqv : public OVRINCommonPagerListRefreshViewControllerzqv {
    Q_OBJECT
public:
    OVRINGeniusMyFollowedViewControllerzqv();

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void handlePagerDatas() override;

private:
    int m_pagerTop = -1;
};
