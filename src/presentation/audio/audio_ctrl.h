#pragma once

#include <map>

#include "presentation/audio/audio_manager.h"
#include "world/characters/actors/voice_type.h"

/// The voice of a character model. A clip's name says which line it is: "vo_hero_skill_01".
class AudioCtrl : public Component {
public:
    static void Describe(Fields<AudioCtrl>& fields) { fields.Add("Clips", &AudioCtrl::Clips); }

    /// Sorts the clips by line. The first one sets the stem, and of two for one line the first counts.
    void InitAudio();
    Ref<engine::AudioClip> GetClip(VoiceType voice, bool hideLog) const;
    /// None for a line that the model lacks, or without an audio manager.
    Ref<engine::AudioSource> Play(VoiceType voice, Vector3 position = {}, bool loop = false,
                                  const AudioManager::Ducking& ducking = {}, bool hideLog = false);

    std::vector<Ref<engine::AudioClip>> Clips;

private:
    std::map<VoiceType, Ref<engine::AudioClip>> _nameDict;
    Ref<AudioManager> _audioMgr;
};
