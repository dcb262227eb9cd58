#pragma once

#include "platform/script/machine/machine.h"

namespace engine::script {

/// Pushes the Lua function that picks a variant of `accessor`, calls it, and turns its exceptions into Lua errors.
void PushAccessor(lua_State* lua, const Accessor& accessor);

}  // namespace engine::script
