#pragma once

struct lua_State;

namespace engine::script {

/// Opens `protobuf_c`: whole messages to and from tables, by registered descriptors. See docs/scripting.md.
int OpenProtobufC(lua_State* lua);

}  // namespace engine::script
