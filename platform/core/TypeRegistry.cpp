#include "platform/core/TypeRegistry.h"

namespace platform {

TypeRegistry& TypeRegistry::shared() {
    static TypeRegistry registry;
    return registry;
}

} // namespace platform
