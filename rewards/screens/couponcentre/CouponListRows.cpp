#include "rewards/screens/couponcentre/CouponListRows.h"

#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/list/TableView.h"
#include "rewards/bases/centres/CouponMetrics.h"
#include "rewards/screens/couponcentre/OVRINCouponsDetailViewController.h"
#include "rewards/screens/couponcentre/OVRINCouponsTableViewCellzqv.h"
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
