#pragma once

// Registers the deposit screens and the deposit-arrived handler under the names the route
// table uses. Called once at start-up.
void ovrin_registerDepositClasses();
