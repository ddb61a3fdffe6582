#pragma once

// Registers the stand-in symbol page under the symbol detail page's name while no real
// one is registered. Called at start-up with the other registrations.
void ovrin_registerFloatingClasses();
