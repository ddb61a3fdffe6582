#include "platform/chart/LuaModule.h"

#include "platform/core/LoadableModule.h"
#include "platform/core/Log.h"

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
    using Entry = const LuaApi* (*)();
    QString failures;
    if (auto entry = reinterpret_cast<Entry>(
            loadModuleEntry(QStringLiteral("libovrin_lua.so"), builtLuaModule(), "ovrinLuaApi", &failures)))
        return entry();
    Log::error(QStringLiteral("lua"),
               QStringLiteral("the script interpreter cannot be loaded; the chart's scripted indicators stay empty.%1")
                   .arg(failures));
    return nullptr;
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
