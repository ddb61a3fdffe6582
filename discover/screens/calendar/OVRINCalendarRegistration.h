#pragma once

// Registers the financial calendar's screens and its event route with the router.
void ovrin_registerCalendarClasses();
