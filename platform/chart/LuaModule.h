#pragma once

// The scripting engine of the charts' indicators (Lua 5.3) lives in a module of its own
// (ovrin_lua, platform/lua), loaded with the first script context: the interpreter's
// library stays out of the app's start. The module answers luaApi() below with a table of
// the interpreter's functions; callers reach every function through it, never directly
// (the program is not linked against the interpreter, so a direct call does not link).
// The interpreter's types, constants and macros come from its headers as they are; a
// macro that stands for one call works through the table as written:
// `lua().lua_pop(L, 1)` is `lua().lua_settop(L, -(1)-1)`. One whose expansion is put in
// brackets (luaL_checkstring) does not compile so: call the function it stands for.

#include <lua.hpp>

namespace platform {

// Every function of the interpreter the app calls, each as the interpreter declares it.
#define OVRIN_LUA_FUNCTIONS(X)                                                                                 \
    X(lua_absindex) X(lua_atpanic) X(lua_callk) X(lua_checkstack) X(lua_close) X(lua_createtable)              \
    X(lua_getfield) X(lua_getglobal) X(lua_gettop) X(lua_newuserdata) X(lua_next) X(lua_pcallk)                \
    X(lua_pushboolean) X(lua_pushcclosure) X(lua_pushinteger) X(lua_pushlightuserdata) X(lua_pushlstring)     \
    X(lua_pushnil) X(lua_pushnumber) X(lua_pushstring) X(lua_pushvalue) X(lua_rawgeti) X(lua_rawset)          \
    X(lua_rawseti) X(lua_setfield) X(lua_setglobal) X(lua_settop) X(lua_toboolean) X(lua_tointegerx)          \
    X(lua_tolstring) X(lua_tonumberx) X(lua_topointer) X(lua_touserdata) X(lua_type) X(luaL_argerror)        \
    X(luaL_checkinteger) X(luaL_checklstring) X(luaL_checknumber) X(luaL_checkstack) X(luaL_checktype)      \
    X(luaL_checkudata) X(luaL_error) X(luaL_len) X(luaL_loadbufferx) X(luaL_loadfilex) X(luaL_newmetatable)  \
    X(luaL_newstate) X(luaL_optinteger) X(luaL_optnumber) X(luaL_ref) X(luaL_requiref) X(luaL_setfuncs)      \
    X(luaL_setmetatable) X(luaL_testudata) X(luaL_unref) X(luaopen_base) X(luaopen_math) X(luaopen_string)   \
    X(luaopen_table)

struct LuaApi {
#define OVRIN_LUA_MEMBER(name) decltype(&::name) name = nullptr;
    OVRIN_LUA_FUNCTIONS(OVRIN_LUA_MEMBER)
#undef OVRIN_LUA_MEMBER

    // The macros that stand for more than one call.
    void argcheck(lua_State* L, bool condition, int argument, const char* message) const {
        if (!condition)
            luaL_argerror(L, argument, message);
    }
    bool isnoneornil(lua_State* L, int index) const { return lua_type(L, index) <= 0; }
    void registerfunction(lua_State* L, const char* name, lua_CFunction function) const {
        lua_pushcclosure(L, function, 0);
        lua_setglobal(L, name);
    }
};

// The loaded interpreter's functions, or null (logged once) when the module cannot be
// loaded: no script runs then.
const LuaApi* luaApi();
// The same, where a state of the interpreter exists (so the module was loaded): inside a
// function the interpreter calls, or given a state luaApi() made.
const LuaApi& lua();

} // namespace platform

// The module's entry, looked up by name when it is loaded.
extern "C" const platform::LuaApi* ovrinLuaApi();
