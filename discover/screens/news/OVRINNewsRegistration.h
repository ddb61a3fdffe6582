#pragma once

// Registers the market analysis, news and trade-intelligence screens and the route of the
// analysis subscription alert with the router.
void ovrin_registerNewsClasses();
