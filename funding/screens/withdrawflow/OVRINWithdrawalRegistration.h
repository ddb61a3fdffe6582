#pragma once

// Registers the withdrawal pages, beneficiary pages and withdrawal records with the
// router, and the two withdrawal route guards.
void ovrin_registerWithdrawalClasses();
