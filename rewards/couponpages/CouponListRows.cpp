#include "rewards/couponpages/CouponListRows.h"

#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/list/TableView.h"
#include "rewards/couponpages/CouponMetrics.h"
#include "rewards/couponpages/OVRINCouponsDetailViewController.h"
#include "rewards/couponpages/OVRINCouponsTableViewCellzqv.h"
#include "ui/helpers/CommonKit.h"
#include "ui/list/UITableView+Register.h"

#include <memory>

namespace coupon_rows {

void setUpTable(platform::TableView& table) {
    table.setBackgroundColor(coupon_metrics::kListBackground);
    ovrin_registeCellWithClass<OVRINCouponsTableViewCellzqv>(&table);
    ovrin_registeCellWithClass<OVRINCouponsForNewUserTableViewCellzqv>(&table);
}

void openDetail(const OVRINCouponsModelzqv& coupon) {
    auto detail = std::make_shared<OVRINCouponsDetailViewController>();
    detail->setModel(coupon);
    if (platform::NavigationController* nav = CommonKit::currentNavigationViewController())
        nav->pushViewController(detail, true);
}

} // namespace coupon_rows
