#pragma once

namespace kit {

// Installs the kit's notice presenter (toast, alert, HUD message and spinner), which the
// cores' notices go through. Called by the app at start-up.
void installNoticePresenter();

} // namespace kit
