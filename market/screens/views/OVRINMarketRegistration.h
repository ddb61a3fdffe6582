#pragma once

// Registers the market's route classes (the symbol-detail link handler, the quote settings
// page) under the names the route table uses. Called once at start-up, before the route
// table is loaded.
void ovrin_registerMarketClasses();

