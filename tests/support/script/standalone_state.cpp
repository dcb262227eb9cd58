/*
 * Builds a started Lua state with its bindings, and gives it to the caller, while the host object
 * with its beats stays in the engine.
 */
#include "support/script/standalone_state.h"

#include "binding/lua_binder.h"
#include "platform/scene/scene_manager.h"
#include "platform/script/delegate_factory.h"
#include "platform/script/script_beats.h"

using namespace engine;

std::unique_ptr<LuaState> OpenStandaloneState() {
    // The host comes first, because RegisterRoutines needs its beats component.
    const auto host = GameObject::Create("ScriptHost");
    KeepAcrossScenes(*host);
    const auto beats = host->AddComponent<ScriptBeats>();

    auto state = std::make_unique<LuaState>();
    state->OpenLibraries();
    LuaBinder::Bind(*state);
    state->GetDelegateFactory().Init();
    state->RegisterRoutines(*beats);
    state->Start();
    beats->Attach(*state);
    return state;
}
