#pragma once

#include "platform/script/machine/machine.h"

// Builds the Lua side of declared tables, together with lua/classes.lua.
namespace engine::script {

/// Makes the table reachable under `path`, creating the modules on the way.
void PlaceTable(Machine& machine, TableInfo& table, const std::string& path);
/// Adds the members that the Lua side does not have yet.
void InstallMembers(Machine& machine, TableInfo& table);
/// The metatable of the class's instances.
void PushMetatable(lua_State* lua, TableInfo& table);

}  // namespace engine::script
