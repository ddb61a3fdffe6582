// The script interpreter module: Lua 5.3's functions for the charts' indicators (see
// platform/chart/LuaModule.h).

#include "platform/chart/LuaModule.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT const platform::LuaApi* ovrinLuaApi() {
    static const platform::LuaApi api = [] {
        platform::LuaApi table;
#define OVRIN_LUA_BIND(name) table.name = &::name;
        OVRIN_LUA_FUNCTIONS(OVRIN_LUA_BIND)
#undef OVRIN_LUA_BIND
        return table;
    }();
    return &api;
}
