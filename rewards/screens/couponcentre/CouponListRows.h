#pragma once

#include "trade/core/records/OVRINCouponsModelzqv.h"

class OVRINCouponsTableViewCellzqv;

namespace platform {
class TableView;
struct IndexPath;
}

// What the two coupon lists (available, archived) share around their rows.
namespace coupon_rows {

// The lists' background, with both kinds of coupon row (the plain one and the new user's)
// registered.
void setUpTable(platform::TableView& table);

// The coupon's row at the path, of its kind (the new user's or the plain one), showing the
// coupon; none when the table gives no row.
OVRINCouponsTableViewCellzqv* rowFor(platform::TableView& table, const platform::IndexPath& path,
                                     const OVRINCouponsModelzqv& coupon);

// Opens the coupon's detail on the current navigation stack.
void openDetail(const OVRINCouponsModelzqv& coupon);

} // namespace coupon_rows
