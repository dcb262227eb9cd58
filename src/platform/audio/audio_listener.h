#pragma once

#include "platform/scene/component.h"

namespace engine {

/// Where sounds are heard from. Of several, the one enabled last counts; without any, the world's origin.
class AudioListener : public Component {
public:
    static Ref<AudioListener> GetCurrent();

    /// Scales every sound; 0 to 1.
    static float GetVolume();
    static void SetVolume(float volume);

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace engine
