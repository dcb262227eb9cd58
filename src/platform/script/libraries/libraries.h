#pragma once

struct lua_State;

namespace engine::script {

/// A Lua C function that opens the native libraries and stores each among the loaded modules.
int OpenNativeLibraries(lua_State* lua);

}  // namespace engine::script
