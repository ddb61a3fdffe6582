#pragma once

// Registers the developer pages with the router, in a developer build only (the build
// option OVRIN_DEVELOPER_BUILD); in any other build their routes open nothing.
void ovrin_registerDeveloperClasses();
