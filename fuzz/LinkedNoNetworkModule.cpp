// A fuzz target that drives a socket's client by hand runs without the network module: its
// socket never opens, and what it receives is what the target hands it.
#include "platform/core/NetworkModule.h"

namespace platform {

NetworkModule* networkModule() {
    return nullptr;
}

} // namespace platform
