#pragma once

// Registers the Me tab's pages, the settings pages and their cells by the names the tab
// bar and the route table use.
void ovrin_registerMeClasses();
