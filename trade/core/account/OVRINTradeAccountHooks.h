#pragma once

// Installs what the layers below the trading side ask of it: the network layer's current
// account identifier, the market data core's "demo account current", and the handlers of the
// user topic's messages of the trading side's kinds (trade results, orders, accounts, the
// identity check, money moved). Installed at the start of the launch, before the first
// request.
void ovrin_installTradeHooks();
