#pragma once

// Registers the classes of the router's own folder under the names the route table uses.
// Called once at start-up, before the route table is loaded.
void ovrin_registerRouterClasses();
