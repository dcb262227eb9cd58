/*
 * Looks up built-in Lua sources by name in a table compiled into the program, then compiles or
 * runs them.
 */
#include "platform/script/machine/builtins.h"

namespace engine::script {
namespace {

const std::map<std::string_view, std::string_view> kScripts = {
#include "builtin_scripts.inc"
};

}  // namespace

LuaFunction LoadBuiltinScript(const std::shared_ptr<Machine>& machine, std::string_view name) {
    // An unknown name makes at() throw std::out_of_range. The chunk name "engine/classes.lua" is
    // the one that AddWhere looks for in call frames.
    return Compile(machine, kScripts.at(name), Format("engine/{0}.lua", name));
}

LuaValue RunBuiltinScript(const std::shared_ptr<Machine>& machine, std::string_view name,
                          std::initializer_list<LuaValue> arguments) {
    const LuaValues results = LoadBuiltinScript(machine, name).CallWith({arguments.begin(), arguments.size()});
    return results.empty() ? LuaValue() : results.front();
}

}  // namespace engine::script
