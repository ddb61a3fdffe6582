#pragma once

#include "trade/core/records/OVRINCouponsModelzqv.h"

namespace platform {
class TableView;
}

// What the two coupon lists (available, archived) share around their rows.
namespace coupon_rows {

// The lists' background, with both kinds of coupon row (the plain one and the new user's)
// registered.
void setUpTable(platform::TableView& table);

// Opens the coupon's detail on the current navigation stack.
void openDetail(const OVRINCouponsModelzqv& coupon);

} // namespace coupon_rows
