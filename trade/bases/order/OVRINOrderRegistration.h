#pragma once

// Installs order entry as the kit's quick order: every Buy, Sell and Pending control
// that goes through KitHooks::startQuickTranscation opens the order entry.
void ovrin_installOrderEntryHooks();
