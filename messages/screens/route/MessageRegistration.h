#pragma once

// Registers the message centre's screens under the names the route table and other
// screens use.
void ovrin_registerMessageClasses();
