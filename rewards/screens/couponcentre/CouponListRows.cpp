/*
 * Prepares a coupon table, fills its rows and opens a coupon's detail. setUpTable() has to run
 * before rowFor(), which asks the table for cells by the identifiers of the two classes registered
 * there.
 */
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

OVRINCouponsTableViewCellzqv* rowFor(platform::TableView& table, const platform::IndexPath& path,
                                     const OVRINCouponsModelzqv& coupon) {
    // Both kinds are handled through the plain cell's type, so the new user's class has to derive
    // from it for the cast below to succeed.
    const QString identifier = coupon.u_isNewUser() ? cellID<OVRINCouponsForNewUserTableViewCellzqv>()
                                                    : cellID<OVRINCouponsTableViewCellzqv>();
    auto* cell = qobject_cast<OVRINCouponsTableViewCellzqv*>(table.dequeueReusableCell(identifier, path));
    // The cast gives null for no cell and for a cell of another class alike, and the caller then
    // gets null.
    if (cell)
        cell->setModel(coupon);
    return cell;
}

void openDetail(const OVRINCouponsModelzqv& coupon) {
    auto detail = std::make_shared<OVRINCouponsDetailViewController>();
    detail->setModel(coupon);
    if (platform::NavigationController* nav = CommonKit::currentNavigationViewController())
        nav->pushViewController(detail, true);
}

} // namespace coupon_rows
