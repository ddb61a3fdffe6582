#pragma once

// Registers the market's route classes (the symbol-detail link handler, the quote settings
// page) under the names the route table uses. Called once at start-up, before the route
// table is loaded.
void ovrin_registerMarketClasses();

// Gives the shell the market's start-up duties: the quote settings at launch, connecting
// the market socket and configuring the quotation manager among the start services,
// following the current account's quote group and resetting the lists on a rebuild.
void ovrin_installMarketHooks();
