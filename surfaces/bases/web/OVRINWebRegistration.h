#pragma once

// Registers the in-app web page under the name the route table uses: the browser route's
// page, which web addresses opened through the router also reach.
// Called once at start-up, before the route table is loaded.
void ovrin_registerWebClasses();
