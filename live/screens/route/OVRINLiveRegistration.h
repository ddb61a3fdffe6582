#pragma once

// The live rooms' screens by name for the router (the real-time room, the live page) and
// what the live area installs at start-up: the live manager's presenter, the engine's
// first start, and the device lock that ends co-hosting.
void ovrin_registerLiveClasses();
void ovrin_installLiveHooks();
