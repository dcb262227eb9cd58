/*
 * Turns the declarations held in TableInfo into Lua tables, by pushing their parts onto the stack
 * and calling Lua helpers that assemble them. Placing, member installation and the metatable all
 * start from the descriptor, a Lua table that is made on first use. The descriptor, the metatable
 * reference and the number of installed members are kept in the TableInfo, so InstallMembers can
 * run again after new members are declared and adds just those.
 */
#include "platform/script/machine/installer.h"

#include "platform/script/machine/builtins.h"
#include "platform/script/machine/dispatch.h"
#include "platform/script/machine/math_values.h"

namespace engine::script {
namespace {

// Bases come first through recursion: for C derived from B derived from A, the descriptors are
// made in the order A, B, C. The recursion ends before this level opens its own ScriptCall.
const LuaTable& DescriptorOf(Machine& machine, TableInfo& table) {
    if (table.descriptor.IsSet()) return table.descriptor;
    const LuaTable base = table.base ? DescriptorOf(machine, *table.base) : LuaTable();

    ScriptCall call(machine.shared_from_this());
    lua_State* lua = call.State();
    PushHelper(lua, "describe");
    PushString(lua, table.path);
    PushHandle(lua, base);
    PushBoolean(lua, table.info != nullptr);
    table.shape ? PushMathMetatable(lua, *table.shape) : PushNil(lua);
    call.Run();
    table.descriptor = call.Result<LuaTable>();
    return table.descriptor;
}

// An absent accessor still pushes nil, so that the arguments after it keep their positions.
void PushAccessorOrNil(lua_State* lua, const Accessor& accessor) {
    if (!accessor) return PushNil(lua);
    if (DirectOverloadOf(accessor)) return PushDirectAccessor(lua, accessor);
    if (HasDirectForms(accessor)) return PushDirectForms(lua, accessor);
    PushAccessor(lua, accessor);
}

/// A setter of a math value goes through a script function that takes the value apart where the compiler sees it.
void PushSetter(lua_State* lua, const Accessor& set) {
    if (DirectOverloadOf(set)) return PushDirectAccessor(lua, set);
    const Overload* spread = SpreadOverloadOf(set);
    if (!spread) return PushAccessorOrNil(lua, set);
    PushHelper(lua, "spreadSetter");
    PushString(lua, NameOf(spread->parameters.back()->shape));
    PushAccessor(lua, set);
    PushSpreadAccessor(lua, set);
    lua_call(lua, 3, 1);
}

void InstallMember(lua_State* lua, int descriptor, const Member& member) {
    const Accessor& access = member.get ? member.get : member.set;
    PushHelper(lua, member.constant ? "addConstant" : (access ? "addVariable" : "addFunction"));
    // The stack index of the helper function itself; whatever lies above it at the end is an
    // argument. With the helper at 2 and a variable's five arguments, the top is 7 and 7 - 2 = 5
    // are passed.
    const int helper = lua_gettop(lua);
    lua_pushvalue(lua, descriptor);
    PushString(lua, member.name);
    if (member.constant) {
        PushNumber(lua, *member.constant);
    } else if (access) {
        PushAccessorOrNil(lua, member.get);
        PushSetter(lua, member.set);
        PushBoolean(lua, !access.variants.front().overload.hasSelf);
    } else {
        PushAccessorOrNil(lua, member.call);
    }
    lua_call(lua, lua_gettop(lua) - helper, 0);
}

/// The script adds functions that are written in Lua, and returns their names for the listing.
void RunCompletingScript(Machine& machine, TableInfo& table) {
    LuaTable helpers;
    {
        // The scope covers just the lookup; the handle keeps the table through its own registry
        // entry after the stack is restored.
        const StackScope scope(machine.shared_from_this());
        PushSlot(scope.State(), Slot::Helpers);
        helpers = LuaTable(Reference::To(scope.State(), -1));
    }
    const LuaValue added = RunBuiltinScript(machine.shared_from_this(), table.script, {table.descriptor, helpers});
    for (const LuaValue& name : added.AsTable().ToArray()) table.GetMember(name.AsString());
    table.script = nullptr;
}

}  // namespace

void PlaceTable(Machine& machine, TableInfo& table, const std::string& path) {
    const LuaValue isPlaced = CallHelper(machine.shared_from_this(), "place", {DescriptorOf(machine, table), path});
    if (!isPlaced.IsTruthy()) throw ScriptError("create table {0} fail", path);
    // Keeps the address of the table, which must therefore stay put while the machine uses this
    // list.
    machine.placedTables.emplace_back(path, &table);
}

void InstallMembers(Machine& machine, TableInfo& table) {
    const StackScope scope(machine.shared_from_this());
    PushHandle(scope.State(), DescriptorOf(machine, table));
    for (size_t i = table.installedMembers; i < table.members.size(); ++i) {
        InstallMember(scope.State(), lua_gettop(scope.State()), *table.members[i]);
    }
    if (table.script) RunCompletingScript(machine, table);
    // Counted after the script has run, so names it registered through GetMember are not installed
    // again as native members.
    table.installedMembers = table.members.size();
}

void PushMetatable(lua_State* lua, TableInfo& table) {
    // Zero means no reference yet. luaL_ref pops the metatable, and the pop after it removes the
    // descriptor.
    if (table.metatable == 0) {
        PushHandle(lua, DescriptorOf(Machine::Of(lua), table));
        lua_getfield(lua, -1, "metatable");
        table.metatable = luaL_ref(lua, LUA_REGISTRYINDEX);
        lua_pop(lua, 1);
    }
    lua_rawgeti(lua, LUA_REGISTRYINDEX, table.metatable);
}

}  // namespace engine::script
