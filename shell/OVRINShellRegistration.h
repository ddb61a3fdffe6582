#pragma once

// Registers the shell's route classes (the tab handler, the developer pages in a
// developer build) under the names the route table uses. Called once at start-up,
// before the route table is loaded.
void ovrin_registerShellClasses();
