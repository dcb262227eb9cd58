#pragma once

#include "platform/scene/common.h"
#include "platform/script/callback.h"

namespace engine {
class AudioSource;
}

/// What the cameras need from the sound, which is built on the world. The application fills it; an entry that is empty
/// is skipped.
struct CameraHooks {
    static CameraHooks& Get() { return Single<CameraHooks>(); }

    /// Takes the camera's position in its parent's space, every frame that the module drives the camera.
    engine::Action<Vector3> SetAudioListenerPosCameraModule;
    /// Ends the hold that the player has on the listener, so that it follows the camera again.
    engine::Action<> ReturnListenerToCamera;
    /// Plays a configured sound effect at a place, audible up to `maxDistance`, and gives its source.
    engine::Callback<Ref<engine::AudioSource>(int audioID, Vector3 position, float maxDistance)> PlaySoundAt;
    engine::Action<Ref<engine::AudioSource>> StopSound;
};
