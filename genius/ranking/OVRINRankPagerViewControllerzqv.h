#pragma once

// The rankings page: two tabs, the daily profit ranking and the genius ranking. With
// `selectMaster` set it moves to the genius ranking the first time it is shown.

#include "ui/pager/OVRINCommonPagerListRefreshViewControllerzqv.h"

#include <QPointer>

class OVRINGeniusProfitRankViewControllerzqv;
class OVRINGeniusRankListViewControllerzqv;

class OVRINRankPagerViewControllerzqv : public OVRINCommonPagerListRefreshViewControllerzqv {
    Q_OBJECT
public:
    OVRINRankPagerViewControllerzqv();

    bool selectMaster = false;
    OVRINGeniusProfitRankViewControllerzqv* profitRank() const;
    OVRINGeniusRankListViewControllerzqv* geniusRank() const;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void handlePagerDatas() override;

private:
    int m_pagerTop = -1;
};
