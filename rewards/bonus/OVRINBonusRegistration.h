#pragma once

// Installs what the shell asks of the bonus side: the welcome-bonus manager, made during
// start-up so that it holds the information before the first screen needs it.
void ovrin_installBonusHooks();
