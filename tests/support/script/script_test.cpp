/*
 * Opens a Lua state whose routines run on a component of a host object that is kept across scenes;
 * libraries and bindings go in before Start, and the beats are attached to the started state.
 */
#include "support/script/script_test.h"

#include "binding/lua_binder.h"
#include "platform/scene/scene_manager.h"
#include "platform/script/delegate_factory.h"
#include "platform/script/script_beats.h"

using namespace engine;

void ScriptTest::OpenLua(std::shared_ptr<ScriptReader> reader) {
    const auto host = GameObject::Create("ScriptHost");
    KeepAcrossScenes(*host);
    const auto beats = host->AddComponent<ScriptBeats>();

    m_Lua = std::make_unique<LuaState>(std::move(reader));
    m_Lua->OpenLibraries();
    LuaBinder::Bind(*m_Lua);
    m_Lua->GetDelegateFactory().Init();
    m_Lua->RegisterRoutines(*beats);
    m_Lua->Start();
    beats->Attach(*m_Lua);
}
