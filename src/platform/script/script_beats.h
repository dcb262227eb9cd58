#pragma once

#include "platform/scene/component.h"
#include "platform/script/lua_state.h"

namespace engine {

/// Fires a state's "UpdateBeat", "LateUpdateBeat" and "FixedUpdateBeat" with the frame times.
class ScriptBeats : public Component {
public:
    /// The state must have been started. The beats end when it closes.
    void Attach(LuaState& state);

private:
    struct Beat {
        Beat() = default;
        explicit Beat(LuaTable table) : event(std::move(table)), fire(event.Get("Fire").AsFunction()) {}

        void Fire() const;

        LuaTable event;
        LuaFunction fire;
    };

    void OnFixedStep() override { m_FixedUpdate.Fire(); }
    void OnFrame() override { m_Update.Fire(); }
    void OnLateFrame() override { m_LateUpdate.Fire(); }

    Beat m_Update;
    Beat m_LateUpdate;
    Beat m_FixedUpdate;
};

}  // namespace engine
