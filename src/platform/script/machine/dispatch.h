#pragma once

#include "platform/script/machine/machine.h"

namespace engine::script {

/// Pushes the Lua function that picks a variant of `accessor`, calls it, and turns its exceptions into Lua errors.
void PushAccessor(lua_State* lua, const Accessor& accessor);

/// The overload of a setter of a math value that can take the value's components in its place; null for others.
const Overload* SpreadOverloadOf(const Accessor& accessor);
/// The same as `PushAccessor`, for a function that takes self and then the components of a setter's value.
void PushSpreadAccessor(lua_State* lua, const Accessor& accessor);

/// The overload of an accessor that takes the direct route; null for others.
const Overload* DirectOverloadOf(const Accessor& accessor);
/// Whether a method's variants all take the direct route, through one Lua function that picks among them.
bool HasDirectForms(const Accessor& accessor);
void PushDirectForms(lua_State* lua, const Accessor& accessor);
/// Pushes the Lua function of the direct route for such an accessor (see binder/direct.h and lua/direct.lua).
void PushDirectAccessor(lua_State* lua, const Accessor& accessor);

}  // namespace engine::script
