#pragma once

#include "platform/script/handles.h"
#include "platform/script/script_reader.h"

struct lua_State;

namespace engine {

class Component;

namespace script {
class DelegateFactory;
class Machine;
class Module;
}  // namespace script

/// One Lua virtual machine. Failures of scripts are thrown as `ScriptError`.
///
/// Destroying it closes the machine: its handles and callbacks are dead from then on. That may happen inside one of
/// its own calls; the memory goes once the running calls have returned.
class LuaState {
public:
    explicit LuaState(std::shared_ptr<ScriptReader> reader = std::make_shared<ScriptReader>());
    ~LuaState();
    LuaState(const LuaState&) = delete;
    LuaState& operator=(const LuaState&) = delete;

    // Setting up, in this order.

    /// Makes the native libraries available to `require`.
    void OpenLibraries();
    script::Module& GetBindings();
    script::DelegateFactory& GetDelegateFactory();
    /// Gives scripts `StartCoroutine`, `StopCoroutine` and the waits. Their routines stop with `runner`.
    void RegisterRoutines(Component& runner);
    void AddSearchPath(std::filesystem::path folder);
    /// Creates the beats, which `ScriptBeats` fires.
    void Start();

    LuaValues DoString(std::string_view chunk, std::string_view chunkName = "chunk");
    LuaValues DoFile(std::string_view fileName);
    LuaValue Require(std::string_view moduleName);
    /// Compiles without running.
    LuaFunction Load(std::string_view chunk, std::string_view chunkName);

    /// A dotted name walks tables. Nil, or none, when something on the way is missing.
    LuaValue GetGlobal(std::string_view path);
    LuaFunction GetFunction(std::string_view path) { return GetGlobal(path).AsFunction(); }
    LuaTable GetTable(std::string_view path) { return GetGlobal(path).AsTable(); }
    void SetGlobal(std::string_view name, const LuaValue& value);
    LuaTable NewTable();

    void CollectGarbage();
    std::int64_t GetMemoryBytes() const;
    int GetTop() const;
    void SetTop(int top);
    /// The main thread, for code that speaks the Lua C API itself.
    lua_State* GetRawState() const;

private:
    std::shared_ptr<script::Machine> m_Machine;
};

}  // namespace engine
