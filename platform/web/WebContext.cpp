#include "platform/web/WebContext.h"

#include "platform/web/WebEngineModule.h"

namespace platform {

QString WebContext::defaultUserAgent() {
    WebEngineModule* engine = webEngineModule();
    return engine ? engine->defaultUserAgent() : QString();
}

void WebContext::setCustomUserAgent(const QString& userAgent) {
    if (WebEngineModule* engine = webEngineModule())
        engine->setUserAgent(userAgent);
}

QString WebContext::userAgent() {
    WebEngineModule* engine = webEngineModule();
    return engine ? engine->userAgent() : QString();
}

} // namespace platform
