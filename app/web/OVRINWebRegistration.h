#pragma once

// Registers the classes the router itself opens (the browser route's web page) under the
// names the route table uses.
// Called once at start-up, before the route table is loaded.
void ovrin_registerRouterClasses();
