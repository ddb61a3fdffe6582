#include "platform/chart/LuaModule.h"

#include "platform/core/LoadableModule.h"

namespace platform {

namespace {

// Where this build put the module (programs of the build that live elsewhere).
QString builtLuaModule() {
#ifdef OVRIN_LUA_MODULE
    return QStringLiteral(OVRIN_LUA_MODULE);
#else
    return {};
#endif
}

const LuaApi* loadLuaModule() {
    return loadModule<const LuaApi>(
        QStringLiteral("libovrin_lua.so"), builtLuaModule(), "ovrinLuaApi", QStringLiteral("lua"),
        QStringLiteral("the script interpreter cannot be loaded; the chart's scripted indicators stay empty."));
}

} // namespace

const LuaApi* luaApi() {
    static const LuaApi* const api = loadLuaModule();
    return api;
}

const LuaApi& lua() {
    const LuaApi* api = luaApi();
    Q_ASSERT(api);
    return *api;
}

} // namespace platform
