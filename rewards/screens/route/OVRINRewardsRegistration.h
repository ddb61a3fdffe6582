#pragma once

// Registers the bonus and coupon pages with the router under their class names.
void ovrin_registerRewardsClasses();
