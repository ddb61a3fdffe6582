#include "platform/core/NetworkModule.h"

#include "platform/core/LoadableModule.h"

#include <atomic>

namespace platform {

namespace {

std::atomic<bool> g_loaded{false};

// Where this build put the module (programs of the build that live elsewhere).
QString builtNetworkModule() {
#ifdef OVRIN_NETWORK_MODULE
    return QStringLiteral(OVRIN_NETWORK_MODULE);
#else
    return {};
#endif
}

NetworkModule* loadNetworkModule() {
    NetworkModule* module = loadModule<NetworkModule>(
        QStringLiteral("libovrin_network.so"), builtNetworkModule(), "ovrinNetworkModule", QStringLiteral("network"),
        QStringLiteral("the network module cannot be loaded; requests fail and sockets do not open."));
    g_loaded = module != nullptr;
    return module;
}

} // namespace

NetworkModule* networkModule() {
    static NetworkModule* const module = loadNetworkModule();
    return module;
}

bool isNetworkModuleLoaded() {
    return g_loaded;
}

} // namespace platform
