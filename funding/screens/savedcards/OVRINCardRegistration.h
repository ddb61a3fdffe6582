#pragma once

// Registers the saved-card page under the name the route table uses. Called once at
// start-up.
void ovrin_registerCardClasses();
