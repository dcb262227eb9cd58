/*
 * Owns one Lua machine from creation to teardown and runs scripts in it. Start-up closes any
 * earlier machine, builds a new one, sets the client globals, runs the main file and its `Main`,
 * and attaches the beats last. `Close` lets go of the beats, routines, taps and profiler before
 * the machine.
 */
#include "core/lua/lua_manager.h"

#include "core/framework/app_facade.h"
#include "core/host_wiring.h"
#include "core/input/gestures_for_lua.h"
#include "core/lua/lua_define.h"
#include "core/lua/lua_loader.h"
#include "core/util.h"
#include "platform/script/delegate_factory.h"
#include "platform/script/script_beats.h"

using namespace engine;

namespace OrvoFramework {
namespace {

constexpr std::string_view kChunkName = "LuaState";

const RegisterComponent<LuaManager> kLuaManagerType("LuaManager");

void CallOwnMethod(const LuaTable& table, const char* name) {
    // The table is passed as the first argument, as `table:name()` does in Lua.
    table.Get(name).AsFunction().Call(table);
}

}  // namespace

Ref<LuaManager> LuaManager::GetInst() {
    return AppFacade::Instance().GetManager<LuaManager>(ManagerName::Lua);
}

void LuaManager::InitStart() {
    Close();
    CreateState();
    // Each step asks for the machine anew, because the scripts that it runs may close or replace it.
    DoString(LuaDefine::SetClientConst());
    DoFile("Main.lua");
    const LuaFunction main = RequireState().GetFunction("Main");
    if (!main) throw ScriptError("Main.lua defines no function Main");
    main.Call();

    LuaState& state = RequireState();
    loop = gameObject().GetOrAddComponent<ScriptBeats>();
    loop->Attach(state);
}

void LuaManager::CreateState() {
    loader = std::make_shared<LuaLoader>();
    lua = std::make_shared<LuaState>(loader);
    lua->OpenLibraries();
    lua->SetTop(0);
    // The bindings go in before `Start` and before the first chunk runs, so that chunk can already
    // use them.
    HostWiring::Get().BindScripts(*lua);
    lua->GetDelegateFactory().Init();
    lua->RegisterRoutines(*this);
    lua->AddSearchPath(Util::DataPath() + "lua");
    lua->Start();
}

void LuaManager::Close() {
    // Taps and the profiler hold script values, and the routines were registered with this
    // machine, so they go before it does. `InitStart` and `OnDestroy` both come here, also when no
    // machine was ever made.
    DestroyImmediate(std::exchange(loop, nullptr));
    StopAllRoutines();
    GesturesForLua::RemoveAll();
    profiler.Dispose();
    lua.reset();
    loader.reset();
}

void LuaManager::DoFile(const std::string& filename) {
    RequireState().DoFile(filename);
}

void LuaManager::Require(const std::string& filename) {
    RequireState().Require(filename);
}

void LuaManager::DoString(std::string_view chunk) {
    if (lua) lua->DoString(chunk, kChunkName);
}

std::optional<LuaValues> LuaManager::CallFunction(std::string_view funcName, const LuaValues& args) {
    std::optional<LuaValues> results;
    // A script error leaves `results` empty, because it is assigned only after the call has
    // returned.
    RunGuarded(funcName, [&] {
        const LuaFunction function = lua ? lua->GetFunction(funcName) : nullptr;
        if (function) results = function.CallWith(args);
    });
    return results;
}

void LuaManager::LuaGC() {
    if (lua) lua->CollectGarbage();
}

void LuaManager::AttachProfiler() {
    if (profiler) return;
    profiler = RequireState().Require("OrvoEngine.Profiler").AsTable();
    CallOwnMethod(profiler, "start");
}

void LuaManager::DetachProfiler() {
    // The field is emptied before `stop` runs, so a second call does nothing even if `stop`
    // throws.
    if (profiler) CallOwnMethod(std::exchange(profiler, nullptr), "stop");
}

LuaState& LuaManager::RequireState() const {
    if (!lua) throw ScriptError("the Lua machine is not running");
    return *lua;
}

}  // namespace OrvoFramework
