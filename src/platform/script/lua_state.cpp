/*
 * Drives one Lua machine from C++. Scripts are compiled to a `LuaFunction` and then called, while
 * globals, `require` and garbage collection go through named script helpers. The stack and memory
 * functions use the main thread directly, outside any `StackScope`.
 */
#include "platform/script/lua_state.h"

#include "platform/script/binder/script_call.h"
#include "platform/script/libraries/libraries.h"
#include "platform/script/machine/builtins.h"
#include "platform/script/machine/machine.h"

namespace engine {

using namespace script;

LuaState::LuaState(std::shared_ptr<ScriptReader> reader) : m_Machine(std::make_shared<Machine>(std::move(reader))) {
    InstallBuiltins(m_Machine);
}

LuaState::~LuaState() {
    // Closed explicitly, since others may share the machine at this moment and dropping this
    // pointer alone would then not end it.
    m_Machine->Close();
}

void LuaState::OpenLibraries() {
    ScriptCall call(m_Machine);
    // The libraries are opened inside a script call, so that an error in one of them is thrown to
    // the caller.
    lua_pushcfunction(call.State(), OpenNativeLibraries);
    call.Run();
}

Module& LuaState::GetBindings() {
    return m_Machine->bindings;
}

DelegateFactory& LuaState::GetDelegateFactory() {
    return m_Machine->factory;
}

void LuaState::RegisterRoutines(Component& runner) {
    InstallRoutines(m_Machine, runner);
}

void LuaState::AddSearchPath(std::filesystem::path folder) {
    m_Machine->reader->AddSearchPath(std::move(folder));
}

void LuaState::Start() {
    RunBuiltinScript(m_Machine, "beats");
}

LuaValues LuaState::DoString(std::string_view chunk, std::string_view chunkName) {
    // A chunk that does not compile throws in `Load`, before any of it has run.
    return Load(chunk, chunkName).Call();
}

LuaValues LuaState::DoFile(std::string_view fileName) {
    return LoadScriptFile(m_Machine, std::string(fileName)).Call();
}

LuaValue LuaState::Require(std::string_view moduleName) {
    return CallHelper(m_Machine, "require", {moduleName});
}

LuaFunction LuaState::Load(std::string_view chunk, std::string_view chunkName) {
    return Compile(m_Machine, chunk, chunkName);
}

LuaValue LuaState::GetGlobal(std::string_view path) {
    return CallHelper(m_Machine, "getGlobal", {path});
}

void LuaState::SetGlobal(std::string_view name, const LuaValue& value) {
    CallHelper(m_Machine, "setGlobal", {name, value});
}

LuaTable LuaState::NewTable() {
    const StackScope scope(m_Machine);
    lua_newtable(scope.State());
    // The reference is taken while the scope still keeps the table on the stack.
    return LuaTable(Reference::To(scope.State(), -1));
}

void LuaState::CollectGarbage() {
    CallHelper(m_Machine, "collect", {});
}

std::int64_t LuaState::GetMemoryBytes() const {
    constexpr std::int64_t kKilobyte = 1024;
    // Lua reports whole kilobytes and the remaining bytes separately: 2 and 100 make 2 * 1024 +
    // 100 = 2148.
    return lua_gc(GetRawState(), LUA_GCCOUNT, 0) * kKilobyte + lua_gc(GetRawState(), LUA_GCCOUNTB, 0);
}

int LuaState::GetTop() const {
    return lua_gettop(GetRawState());
}

void LuaState::SetTop(int top) {
    lua_settop(GetRawState(), top);
}

lua_State* LuaState::GetRawState() const {
    return m_Machine->MainThread();
}

}  // namespace engine
