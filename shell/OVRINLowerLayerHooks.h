#pragma once

// What the layers below the screens ask of them, installed by the app at start-up: the
// cores' notices (the kit's toast, alert, HUD message and spinner), the configuration's notice over the top page (a refused switch change), and for the
// network layer the upload helper's photo picker, progress HUD, image cache and
// messages.
void ovrin_installLowerLayerHooks();
