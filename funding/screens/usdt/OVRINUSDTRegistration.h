#pragma once

// Registers the USDT network list and the remittance order page under the names the
// route table uses. Called once at start-up.
void ovrin_registerOfflineDepositClasses();
