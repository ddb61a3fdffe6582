#pragma once

// Registers the deposit route's guards and the activity deposit page under the names the
// route table uses. Called once at start-up.
void ovrin_registerActivityClasses();
