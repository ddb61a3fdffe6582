#pragma once

// Configures the trading-account manager at start-up and follows its changes for the
// shell: the current account's quote group goes to the market socket, and the Trade tab's
// root follows the account state.
void ovrin_configTradeAccountManager();
