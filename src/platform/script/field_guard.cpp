#include "platform/script/field_guard.h"

#include <algorithm>
#include <lua.hpp>

#include "platform/script/binder/script_call.h"
#include "platform/script/machine/machine.h"

namespace engine {
namespace {

using namespace script;

/// What the metatable's look-up knows: it lives in a userdata that the look-up holds.
struct Guard {
    std::vector<std::string> fields;  // sorted
    MissingFieldReport report;
};

constexpr int kFieldArgument = 2;
constexpr int kCallerLevel = 1;  // the look-up itself is level 0

Guard& GuardOf(lua_State* lua) {
    return *static_cast<Guard*>(lua_touserdata(lua, lua_upvalueindex(1)));
}

int DestroyGuard(lua_State* lua) {
    static_cast<Guard*>(lua_touserdata(lua, 1))->~Guard();
    return 0;
}

std::string PlaceOfCaller(lua_State* lua) {
    lua_Debug caller;
    if (!lua_getstack(lua, kCallerLevel, &caller) || !lua_getinfo(lua, "Sl", &caller) || caller.currentline <= 0) {
        return "?";
    }
    return std::string(caller.short_src) + ":" + std::to_string(caller.currentline);
}

/// A key that is no text: a number as it reads, anything else by its kind.
std::string NameOfKey(lua_State* lua, int index) {
    if (lua_type(lua, index) != LUA_TNUMBER) return Format("({0})", luaL_typename(lua, index));
    lua_pushvalue(lua, index);
    std::string name = lua_tostring(lua, -1);
    lua_pop(lua, 1);
    return name;
}

/// The `__index` of guarded records, which Lua calls only for a field that the record lacks.
int LookUpMissingField(lua_State* lua) {
    const Guard& guard = GuardOf(lua);
    size_t length = 0;
    const char* text =
        lua_type(lua, kFieldArgument) == LUA_TSTRING ? lua_tolstring(lua, kFieldArgument, &length) : nullptr;
    const std::string_view field = text ? std::string_view(text, length) : std::string_view();
    const bool isKnown = text && std::ranges::binary_search(guard.fields, field);
    if (!isKnown) {
        try {
            guard.report(text ? std::string(field) : NameOfKey(lua, kFieldArgument), PlaceOfCaller(lua));
        } catch (...) {  // a report that fails must not fail the script's read
        }
    }
    lua_pushnil(lua);
    return 1;
}

/// Pushes a metatable whose look-up holds a new guard.
void PushGuardMetatable(lua_State* lua, std::vector<std::string> fields, MissingFieldReport report) {
    lua_createtable(lua, 0, 1);
    new (lua_newuserdata(lua, sizeof(Guard))) Guard{std::move(fields), std::move(report)};
    lua_createtable(lua, 0, 1);
    lua_pushcfunction(lua, DestroyGuard);
    lua_setfield(lua, -2, "__gc");
    lua_setmetatable(lua, -2);
    lua_pushcclosure(lua, LookUpMissingField, 1);
    lua_setfield(lua, -2, "__index");
}

}  // namespace

void GuardFields(const std::vector<LuaTable>& records, std::vector<std::string> fields, MissingFieldReport report) {
    if (records.empty()) return;
    if (!records.front()) throw ScriptError("the records to guard belong to a closed state");
    std::ranges::sort(fields);
    const StackScope scope(records.front().GetReference()->Lock());
    lua_State* lua = scope.State();
    PushGuardMetatable(lua, std::move(fields), std::move(report));
    const int metatable = lua_gettop(lua);
    for (const LuaTable& record : records) {
        record.GetReference()->Push(lua);
        if (!lua_istable(lua, -1)) throw ScriptError("a record to guard is no table");
        lua_pushvalue(lua, metatable);
        lua_setmetatable(lua, -2);
        lua_pop(lua, 1);
    }
}

}  // namespace engine
