#pragma once

// Registers the rankings, the Community tab's root and the trading statistics page with the
// router and the type registry (the root tab bar makes the Community tab by name).
void ovrin_registerRankingClasses();
