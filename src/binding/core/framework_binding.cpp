/*
 * Exposes the framework's base classes, the game manager and the Lua manager to scripts. The
 * second argument of each Class names the C++ base, so the chain runs from Component through Base
 * to Manager and View, and on to the two concrete managers. Members whose C++ signature does not
 * suit a script call go through small lambdas, the others are bound by address.
 */
#include "binding/binding.h"
#include "core/framework/view.h"
#include "core/game_manager.h"
#include "core/lua/lua_manager.h"

using namespace engine;
using namespace OrvoFramework;

namespace {

// Each base is described before the classes that derive from it: Base, then Manager and View. Keep
// that order when adding a class to the chain.
void BindBases(script::Module& module) {
    module.Class<Base, Component>("Base");
    module.Class<Manager, Base>("Manager");
    // View::OnMessage takes a reference, so the lambda accepts a pointer and drops a nil message
    // instead of dereferencing it.
    module.Class<View, Base>("View").Method("OnMessage", [](View& view, IMessage* message) {
        if (message) view.OnMessage(*message);
    });
    module.Class<GameModule>("GameModule")
        .Constructor<>()
        .Method("OnStart", &GameModule::OnStart)
        .Method("OnUpdate", &GameModule::OnUpdate)
        .Method("OnScaledFixedUpdate", &GameModule::OnScaledFixedUpdate)
        .Method("OnUnscaledFixedUpdate", &GameModule::OnUnscaledFixedUpdate)
        .Method("OnLateUpdate", &GameModule::OnLateUpdate)
        .Method("Close", &GameModule::Close);
}

void BindGameManager(script::Module& module) {
    // GetGameModule also has a template form that casts to a given module type, so its plain
    // address would be ambiguous; the lambda settles on the lookup by name alone.
    module.Class<GameManager, Manager>("OrvoFramework.GameManager")
        .Method("GetGameModule", [](GameManager& game, std::string_view name) { return game.GetGameModule(name); })
        .Method("Init", &GameManager::Init)
        .Method("GetLogicFrame", &GameManager::GetLogicFrame)
        .Method("GetBattleLogicFrame", &GameManager::GetBattleLogicFrame)
        .Method("SetTimeScale", &GameManager::SetTimeScale)
        .Method("GetTimeScale", &GameManager::GetTimeScale)
        .StaticField("LoicFrameTime", &GameManager::LoicFrameTime)
        .StaticProperty("ExecuteFrameTime", GameManager::GetExecuteFrameTime, GameManager::SetExecuteFrameTime);
}

void BindLuaManager(script::Module& module) {
    // CallFunction gathers everything after the name into one Variadic, so scripts write the
    // arguments one after another and not as a table.
    module.Class<LuaManager, Manager>("OrvoFramework.LuaManager")
        .Method("CallFunction", [](LuaManager& lua, std::string_view name,
                                   const Variadic& args) { return lua.CallFunction(name, args); })
        .Method("InitStart", &LuaManager::InitStart)
        .Method("DoFile", &LuaManager::DoFile)
        .Method("Require", &LuaManager::Require)
        .Method("DoString", &LuaManager::DoString)
        .Method("LuaGC", &LuaManager::LuaGC)
        .Method("Close", &LuaManager::Close)
        .Method("AttachProfiler", &LuaManager::AttachProfiler)
        .Method("DetachProfiler", &LuaManager::DetachProfiler);
}

const RegisterBinding kBasesBinding(BindBases);
const RegisterBinding kGameManagerBinding(BindGameManager);
const RegisterBinding kLuaManagerBinding(BindLuaManager);

}  // namespace
