#include "platform/script/libraries/libraries.h"

#include <lua.hpp>

#include "platform/script/libraries/pb.h"
#include "platform/script/libraries/protobuf_c.h"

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

}  // namespace

int OpenNativeLibraries(lua_State* lua) {
    lua_getfield(lua, LUA_REGISTRYINDEX, "_LOADED");
    for (const auto& [name, open] : kLibraries) {
        lua_pushcfunction(lua, open);
        lua_pushstring(lua, name);
        lua_call(lua, 1, 1);
        lua_setfield(lua, -2, name);
    }
    return 0;
}

}  // namespace engine::script
