#pragma once

// Registers the trading screens and route handlers with the router, and installs the
// screens that show what the trading-account manager asks for.
void ovrin_registerTradeClasses();
