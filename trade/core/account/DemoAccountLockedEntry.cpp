/*
 * Makes the lock panel from its registered name, so this code needs no header of the panel's
 * class.
 */
#include "trade/core/account/DemoAccountLockedEntry.h"

#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

namespace demo_account_locked {

platform::View* make() {
    std::unique_ptr<platform::View> made = platform::TypeRegistry::shared().create<platform::View>(kDemoAccountLockedViewClassName);
    if (!made)
        platform::Log::info(QStringLiteral("trade"), QStringLiteral("the live-account lock panel is not registered"));
    // Gives up ownership; a failed creation passes through as null.
    return made.release();
}

} // namespace demo_account_locked
