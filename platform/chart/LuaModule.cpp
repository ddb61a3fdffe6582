/*
 * Gets the interpreter's function table from the shared module loader, as a pointer that may be
 * null or as a reference.
 */
#include "platform/chart/LuaModule.h"

#include "platform/core/LoadableModule.h"

namespace platform {

const LuaApi* luaApi() {
    return sharedModule<const LuaApi>({.file = "libovrin_lua.so",
                                       .builtAt = OVRIN_LUA_MODULE,
                                       .entry = "ovrinLuaApi",
                                       .area = "lua",
                                       .missing = "the script interpreter cannot be loaded; "
                                                  "the chart's scripted indicators stay empty."});
}

// The module must already have loaded: the assertion tests this in debug builds only.
const LuaApi& lua() {
    const LuaApi* api = luaApi();
    Q_ASSERT(api);
    return *api;
}

} // namespace platform
