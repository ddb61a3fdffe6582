#pragma once

// Connects the session to the layers that ask for it: the network layer's token and
// refused-session report, the configuration's signed-in user, and the shell's sign-in
// state and start-up token refresh. Installed at the start of the launch, before the
// first request.
void ovrin_installUserSessionHooks();
