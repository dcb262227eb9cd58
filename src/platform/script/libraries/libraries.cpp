#include "platform/script/libraries/libraries.h"

#include <lua.hpp>
#include <utility>

#include "platform/script/libraries/pb.h"
#include "platform/script/libraries/protobuf_c.h"
#include "platform/script/machine/guard.h"
#include "platform/script/machine/native_stack.h"

extern "C" {
int luaopen_lpeg(lua_State* lua);
int luaopen_socket_core(lua_State* lua);
int luaopen_cjson(lua_State* lua);
int luaopen_cjson_safe(lua_State* lua);
}

namespace engine::script {
namespace {

/// In the order they are opened. Each function returns its module.
constexpr luaL_Reg kLibraries[] = {
    {"pb", OpenPb},
    {"lpeg", luaopen_lpeg},
    {"bit", luaopen_bit},
    {"socket.core", luaopen_socket_core},
    {"protobuf_c", OpenProtobufC},
    {"cjson", luaopen_cjson},
    {"cjson.safe", luaopen_cjson_safe},
};

/// Library functions that may wait long without calling back into scripts, marked for the watchdog while they run.
constexpr std::pair<const char*, const char*> kWaitingFunctions[] = {{"socket.core", "sleep"},
                                                                     {"socket.core", "select"}};
/// Library functions that call back into scripts, and so grow the native stack when a script recurses through them.
constexpr std::pair<const char*, const char*> kCallingBackFunctions[] = {{"lpeg", "match"}};

lua_CFunction OriginalOf(lua_State* lua) {
    return reinterpret_cast<lua_CFunction>(lua_touserdata(lua, lua_upvalueindex(1)));
}

int MarkedCall(lua_State* lua) {
    const HeldCallMark mark(lua, lua_tostring(lua, lua_upvalueindex(2)));
    return OriginalOf(lua)(lua);
}

int CheckedCall(lua_State* lua) {
    CheckNativeStack(lua);
    return OriginalOf(lua)(lua);
}

/// Puts `wrapper` in the place of the function, with the original and its name as upvalues. The original is called
/// in the same frame, so that its errors name the function and the script's line as before.
void Wrap(lua_State* lua, int loaded, const std::pair<const char*, const char*>& function, lua_CFunction wrapper) {
    const auto& [library, name] = function;
    lua_getfield(lua, loaded, library);
    lua_getfield(lua, -1, name);
    lua_pushlightuserdata(lua, reinterpret_cast<void*>(lua_tocfunction(lua, -1)));
    lua_pushfstring(lua, "%s.%s", library, name);
    lua_pushcclosure(lua, wrapper, 2);
    lua_setfield(lua, -3, name);
    lua_pop(lua, 2);
}

}  // namespace

int OpenNativeLibraries(lua_State* lua) {
    lua_getfield(lua, LUA_REGISTRYINDEX, "_LOADED");
    const int loaded = lua_gettop(lua);
    for (const auto& [name, open] : kLibraries) {
        lua_pushcfunction(lua, open);
        lua_pushstring(lua, name);
        lua_call(lua, 1, 1);
        lua_setfield(lua, loaded, name);
    }
    for (const auto& function : kWaitingFunctions) Wrap(lua, loaded, function, MarkedCall);
    for (const auto& function : kCallingBackFunctions) Wrap(lua, loaded, function, CheckedCall);
    return 0;
}

}  // namespace engine::script
