#pragma once

// Registers the invitation pages with the router by class name.
void ovrin_registerInviteClasses();
