#pragma once

// Registers the trading screens and route handlers with the router.
void ovrin_registerTradeClasses();
