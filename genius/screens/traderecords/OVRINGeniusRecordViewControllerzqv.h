#pragma once

#include "ui/pager/OVRINCommonPagerListRefreshViewControllerzqv.h"

// The signed-in user's genius history: a weekly and a monthly tab of past periods.
class OVRINGeniusRecordViewControllerzqv : public OVRINCommonPagerListRefreshViewControllerzqv {
    Q_OBJECT
public:
    OVRINGeniusRecordViewControllerzqv();

    void handlePagerDatas() override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void ovrin_setupViews();

    int m_pagerTop = -1;
};
