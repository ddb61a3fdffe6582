#pragma once

// Registers the Markets tab's screen class under its name, by which the root tab bar makes
// the tab's first page. Called once at start-up, before the tab bar is built.
void ovrin_registerQuotesClasses();
