#include "platform/core/WebEngineEnvironment.h"

#include <QtGlobal>
#include <unistd.h>

namespace platform {

void prepareWebEngineEnvironment() {
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

} // namespace platform
