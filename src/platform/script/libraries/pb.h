#pragma once

struct lua_State;

namespace engine::script {

/// Opens `pb`: the protocol-buffer wire format, value by value. docs/scripting.md lists its functions.
int OpenPb(lua_State* lua);

}  // namespace engine::script
