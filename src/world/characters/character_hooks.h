#pragma once

#include <functional>

#include "core/pools/pool_ctrl.h"
#include "world/characters/actors/voice_type.h"

namespace engine {
class AudioSource;
}

/// One voice line, and how it is to sound.
struct VoiceRequest {
    VoiceType voice = VoiceType::None;
    Vector3 position;
    bool loop = false;
    bool volumeCtrl = false;
    bool hideWarning = false;  // about a voice that the model lacks
};

/// What characters need from the parts of the client that are built on them. A `Single` that the application fills;
/// characters work with any of them left empty.
struct CharacterHooks {
    /// Spawns a pooled effect, which a battle's pause does not hold. It may give none.
    std::function<Ref<GameBase::PoolCtrl>(const std::string& name, bool follow, float releaseTime)> createEffect;

    /// Starts a timeline in dungeon mode, with the model as its owner and its target. Its pool exists.
    std::function<Ref<Component>(const std::string& name, GameObject& model)> playTimeline;
    std::function<void(Component& timeline, bool force)> stopTimeline;

    /// Prepares the model's voice component and gives it; none for a model without one.
    std::function<Ref<Component>(GameObject& model)> initVoices;
    std::function<Ref<engine::AudioSource>(Component& voices, const VoiceRequest& request)> playVoice;
    /// Takes the audio listener away from the camera and puts it there.
    std::function<void(Vector3 position)> holdListenerAt;

    /// Whether the player is in the town, and the object last tapped there is the fishing spot.
    std::function<bool()> isFishingSpotClicked;
};
