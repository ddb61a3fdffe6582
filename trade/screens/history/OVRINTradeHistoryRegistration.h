#pragma once

// Registers the pending-order and trade-history pages of the Trade tab by class name, and
// installs the unread state of closed deals: made at start-up, raised by every trade result
// pushed to the user; a tapped trade-result toast reloads the closed deals when they are
// the list on screen.
void ovrin_registerTradeHistoryClasses();
void ovrin_installTradeHistoryHooks();
