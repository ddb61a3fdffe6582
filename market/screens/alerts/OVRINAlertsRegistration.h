#pragma once

// Registers the price-alert screens and the triggered alert's route handler with the
// router. Called once at start-up.
void ovrin_registerAlertsClasses();
