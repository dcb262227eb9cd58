/*
 * Looks up each beat's "Fire" once on attaching, so that a step only has to call it.
 */
#include "platform/script/script_beats.h"

#include "platform/scene/component_type.h"
#include "platform/scene/time.h"

namespace engine {

const RegisterComponent<ScriptBeats> kScriptBeatsType("ScriptBeats");

void ScriptBeats::Attach(LuaState& state) {
    m_Update = Beat(state.GetTable("UpdateBeat"));
    m_LateUpdate = Beat(state.GetTable("LateUpdateBeat"));
    m_FixedUpdate = Beat(state.GetTable("FixedUpdateBeat"));
}

void ScriptBeats::Beat::Fire() const {
    // The event goes first, as the self of its own "Fire".
    fire.TryCall(event, Time::GetDeltaTime(), Time::GetUnscaledDeltaTime());
}

}  // namespace engine
