#pragma once

// Registers the trading screens and route handlers with the router.
void ovrin_registerTradeClasses();
// Installs what the shell, the network layer and the market data core ask of the trading
// side: the trading-account manager's start-up, whether the user can trade, the current
// account's identifier and quote group, and whether the demo account is current. The
// shell's root tabs and the market socket's quote group then follow the manager.
void ovrin_installTradeHooks();
