/*
 * Loads the network module on the first networkModule() call and records the outcome in a flag
 * that can be read without causing a load.
 */
#include "platform/core/NetworkModule.h"

#include "platform/core/LoadableModule.h"

#include <atomic>

namespace platform {

namespace {

std::atomic<bool> g_loaded{false};

NetworkModule* loadNetworkModule() {
    NetworkModule* module = loadModule<NetworkModule>(
        {.file = "libovrin_network.so",
         .builtAt = OVRIN_NETWORK_MODULE,
         .entry = "ovrinNetworkModule",
         .area = "network",
         .missing = "the network module cannot be loaded; requests fail and sockets do not open."});
    g_loaded = module != nullptr;
    return module;
}

} // namespace

NetworkModule* networkModule() {
    // A failed load is kept as null too and is not tried again.
    static NetworkModule* const module = loadNetworkModule();
    return module;
}

bool isNetworkModuleLoaded() {
    return g_loaded;
}

} // namespace platform
