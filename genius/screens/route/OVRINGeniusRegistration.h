#pragma once

// Registers the copy-trading screens with the router and the type registry (the symbol
// page makes the feed by name) and installs the screens' presenter of the copy-trading
// manager's flows.
void ovrin_registerGeniusClasses();
