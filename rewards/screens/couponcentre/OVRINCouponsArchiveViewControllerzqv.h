#pragma once

// The archived coupons list (the coupon centre's second page): past coupons page by page, the
// rows of the coupons' live state (Coupons::archive), which follows every change the server
// tells; a tap opens the coupon's detail.

#include "rewards/screens/couponcentre/OVRINCouponsTableViewCellzqv.h"
#include "rewards/bases/centres/RewardsPagedList.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"

#include <memory>

class LiveBinding;

class OVRINCouponsArchiveViewControllerzqv : public OVRINCommonPagerChildViewControllerzqv {
    Q_OBJECT
public:
    OVRINCouponsArchiveViewControllerzqv();
    ~OVRINCouponsArchiveViewControllerzqv() override;
    const OVRINCouponsModelzqv& couponAt(int row) const { return rowAt<OVRINCouponsModelzqv>(row); }

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    std::unique_ptr<kit::LivePagedRows<OVRINCouponsModelzqv>> m_rows;
};
