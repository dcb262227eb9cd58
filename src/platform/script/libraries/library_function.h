#pragma once

#include <exception>
#include <lua.hpp>

namespace engine::script {

/// Makes a Lua C function of one that may throw, so that the script sees the exception's text.
template <lua_CFunction kFunction>
int LibraryFunction(lua_State* lua) {
    try {
        return kFunction(lua);
    } catch (const std::exception& error) {
        luaL_where(lua, 1);
        lua_pushstring(lua, error.what());
    }
    lua_concat(lua, 2);
    return lua_error(lua);
}

}  // namespace engine::script
