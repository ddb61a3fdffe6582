#pragma once

// Registers the sign-in area's screens and route guards under the names the route table
// uses, and gives the kit its sign-in page. Called once at start-up with the other
// registrations.
void ovrin_registerUserClasses();
