#pragma once

#include "platform/animation/pose_mixer.h"
#include "platform/scene/component.h"

namespace engine {

/// A component that poses its object every frame, after `OnFrame` and before `OnLateFrame`, in game time.
class ClipPlayer : public Component {
public:
    /// Moves on by that many seconds and poses the object. The engine calls it.
    virtual void Advance(float deltaTime) = 0;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    PoseMixer m_Mixer;
};

}  // namespace engine
