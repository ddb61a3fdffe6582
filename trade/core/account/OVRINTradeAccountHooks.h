#pragma once

// Installs what the layers below the trading side ask of it: the network layer's current
// account identifier and the market data core's "demo account current". Installed at the
// start of the launch, before the first request.
void ovrin_installTradeHooks();
