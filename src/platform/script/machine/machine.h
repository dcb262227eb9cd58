#pragma once

#include <lua.hpp>

#include "platform/script/binder/module.h"
#include "platform/script/machine/table_info.h"
#include "platform/script/script_reader.h"

// This folder is the inside of the script layer. Nothing outside platform/script includes it.
namespace engine::script {

/// LuaJIT's type code for the values of its foreign function interface, which lua.h does not name.
inline constexpr int kLuaTypeCData = 10;

/// The fixed places in the Lua registry.
enum class Slot {
    Machine = 1,
    ErrorHandler,
    Helpers,
    Objects,  // the userdata of each engine object, weakly, by instance id
    Records,  // the same for records, by address
    Boxes,    // every userdata of ours, weakly, as a key
    FirstMathMetatable,
    FirstMathKey = FirstMathMetatable + 6,
    End = FirstMathKey + 6 * 4
};

/// Returns whether the slot is filled.
bool PushSlot(lua_State* lua, Slot slot);
/// Pops the value.
void StoreSlot(lua_State* lua, Slot slot);

/// The Lua state and what belongs to it. `LuaState` and the running calls own it; handles only watch it.
class Machine : public std::enable_shared_from_this<Machine> {
public:
    explicit Machine(std::shared_ptr<ScriptReader> scriptReader);
    ~Machine();

    static Machine& Of(lua_State* lua);

    void Close();
    bool IsClosed() const { return m_IsClosed; }

    lua_State* MainThread() const { return m_Lua; }
    /// The thread to make calls on: the one that called native code, so that stack traces reach back into it.
    lua_State* CallingThread() const;

    /// A handle can go at any moment, also inside the collector, so its registry entry is released later.
    void Drop(int reference) { m_Dropped.push_back(reference); }
    void ReleaseDropped(lua_State* lua);

    std::shared_ptr<ScriptReader> reader;
    Module bindings{*this};
    DelegateFactory factory{bindings};
    std::vector<std::pair<std::string, const TableInfo*>> placedTables;  // by path, in the order of installation
    /// 1 while a call on the direct route has results or a failure that its Lua function has not taken yet
    /// (lua/direct.lua). An error of a hook or a finaliser in between can leave it so, until the next outermost call.
    std::int32_t openDirectCall = 0;

private:
    lua_State* m_Lua;
    bool m_IsClosed = false;
    std::vector<int> m_Dropped;
};

/// One registry entry, shared by the handles to it.
class Reference {
public:
    static std::shared_ptr<const Reference> To(lua_State* lua, int index);

    Reference(lua_State* lua, int index);
    ~Reference();
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;

    bool IsAlive() const;
    /// Throws `ScriptError` once the machine is closed.
    std::shared_ptr<Machine> Lock() const;
    /// Pushes nil onto another machine's stack.
    void Push(lua_State* lua) const;

    int LuaType() const { return m_LuaType; }
    const void* Identity() const { return m_Identity; }
    bool IsSameValue(const Reference& other) const;

private:
    std::weak_ptr<Machine> m_Machine;
    int m_LuaType;
    const void* m_Identity;
    int m_Reference;
};

// The functions of lua/helpers.lua.
void PushHelper(lua_State* lua, const char* name);
/// Gives the first result.
LuaValue CallHelper(std::shared_ptr<Machine> machine, const char* name, std::initializer_list<LuaValue> arguments);

/// An integer too large for a Lua number to hold or print exactly.
struct WideInteger {
    LuaValue ToValue() const { return isUnsigned ? LuaValue(static_cast<std::uint64_t>(bits)) : LuaValue(bits); }

    std::int64_t bits;
    bool isUnsigned;
};

// These give none for a value that does not convert.
std::optional<WideInteger> ToWideInteger(lua_State* lua, int index);
std::optional<double> ToNumber(lua_State* lua, int index);
std::optional<std::int64_t> ToInteger32(lua_State* lua, int index);
std::optional<std::int64_t> ToInteger64(lua_State* lua, int index);
std::optional<char16_t> ToCharacter(lua_State* lua, int index);
std::optional<std::int64_t> TruncateToInteger64(double number);

/// A whole number becomes a JSON integer.
Json NumberToJson(double number);

}  // namespace engine::script
