#pragma once

// The trading screens' presenter of what the trading-account manager shows (the expiry
// reminder, the opening sheets and alert, the identity gate), installed at start-up.
void ovrin_installTradeAccountScreens();
