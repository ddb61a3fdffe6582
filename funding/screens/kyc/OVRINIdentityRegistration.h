#pragma once

// Registers the identity pages (form, region change, country picker) and the identity
// route's handler and guard under the names the route table and the account opening use.
// Called once at start-up.
void ovrin_registerIdentityClasses();
