/*
 * Reads, changes and calls Lua values through counted references. A table method first gets the
 * owning machine from its reference, then either runs a named script helper through `CallHelper`
 * or pushes the table inside a `StackScope` and reads it directly. A function call goes through a
 * `ScriptCall`: push the arguments, run, take the results.
 */
#include "platform/script/handles.h"

#include "platform/script/binder/script_call.h"
#include "platform/script/machine/machine.h"

namespace engine {

using namespace script;

namespace {

std::shared_ptr<Machine> MachineOfTable(const LuaTable& table) {
    if (!table.IsSet()) throw ScriptError("the script table is missing or has been released");
    return table.GetReference()->Lock();
}

}  // namespace

LuaHandle::operator bool() const {
    return m_Reference && m_Reference->IsAlive();
}

bool LuaHandle::operator==(const LuaHandle& other) const {
    // Two empty handles are equal and an empty one never equals a set one, so no null pointer is
    // followed below.
    if (!m_Reference || !other.m_Reference) return m_Reference == other.m_Reference;
    return m_Reference->IsSameValue(*other.m_Reference);
}

const void* LuaHandle::GetIdentity() const {
    return m_Reference ? m_Reference->Identity() : nullptr;
}

LuaValue LuaTable::Get(const LuaValue& key) const {
    return CallHelper(MachineOfTable(*this), "get", {*this, key});
}

void LuaTable::Set(const LuaValue& key, const LuaValue& value) const {
    CallHelper(MachineOfTable(*this), "set", {*this, key, value});
}

int LuaTable::Length() const {
    const StackScope scope(MachineOfTable(*this));
    GetReference()->Push(scope.State());
    // This is the raw length, without a `__len` metamethod.
    return static_cast<int>(lua_objlen(scope.State(), -1));
}

LuaValues LuaTable::ToArray() const {
    const StackScope scope(MachineOfTable(*this));
    GetReference()->Push(scope.State());
    return Stack<LuaValues>::Read(scope.State(), lua_gettop(scope.State()));
}

std::vector<std::pair<LuaValue, LuaValue>> LuaTable::Pairs() const {
    const StackScope scope(MachineOfTable(*this));
    lua_State* lua = scope.State();
    GetReference()->Push(lua);
    std::vector<std::pair<LuaValue, LuaValue>> pairs;
    ForEachPair(lua, lua_gettop(lua),
                [&](int key, int value) { pairs.emplace_back(ReadAny(lua, key), ReadAny(lua, value)); });
    return pairs;
}

LuaValues LuaFunction::CallWith(std::span<const LuaValue> arguments) const {
    ScriptCall call(*this);
    // Once the call is built nothing here reads this handle again, so the function may drop it
    // while it runs.
    for (const LuaValue& argument : arguments) PushAny(call.State(), argument);
    call.Run();
    return call.Results();
}

}  // namespace engine
