#pragma once

// Gives the kit the app's two share pages (KitHooks), so that any screen can share a link
// or a picture of a view. Called once at start-up.
void ovrin_installShareHooks();
