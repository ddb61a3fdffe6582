#pragma once

// Connects the session to the layers below it that ask for it: the network layer's token
// and refused-session report, and the configuration's signed-in user. Installed at the
// start of the launch, before the first request.
void ovrin_installUserSessionHooks();
