#pragma once

#include "platform/script/machine/machine.h"

namespace engine {
class Component;
}

namespace engine::script {

/// Gives a new machine the helpers, the script loader, and the classes of objects, types, lists and callbacks.
void InstallBuiltins(const std::shared_ptr<Machine>& machine);
void InstallRoutines(const std::shared_ptr<Machine>& machine, Component& runner);

void BindLists(Module& module);
void BindCallbackValues(Module& module);

LuaFunction Compile(const std::shared_ptr<Machine>& machine, std::string_view chunk, std::string_view chunkName);
/// Reads a script through the machine's reader and compiles it.
LuaFunction LoadScriptFile(const std::shared_ptr<Machine>& machine, const std::string& fileName);

/// A script of lua/, by its name without the extension.
LuaFunction LoadBuiltinScript(const std::shared_ptr<Machine>& machine, std::string_view name);
/// Gives the script's first result.
LuaValue RunBuiltinScript(const std::shared_ptr<Machine>& machine, std::string_view name,
                          std::initializer_list<LuaValue> arguments = {});

}  // namespace engine::script
