#pragma once

// Gives the user session the claimable-coupon check for its unread recount.
void ovrin_installCouponsUserInfoSource();
