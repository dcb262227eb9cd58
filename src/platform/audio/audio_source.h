#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/voice.h"
#include "platform/base/enum_names.h"
#include "platform/base/math/mathf.h"
#include "platform/scene/component.h"

namespace engine {

/// Between the two distances, the volume falls as the inverse of the distance, or evenly to nothing.
enum class AudioRolloffMode { Logarithmic, Linear };

EnumNames NamesOf(AudioRolloffMode);

/// Plays one clip at a time, whatever the time scale. Any number may play: one that finds the mixer full keeps its
/// time in silence, and is heard from there once a voice comes free.
class AudioSource : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    Ref<AudioClip> GetClip() const { return m_Clip; }
    /// Another clip stops the one playing.
    void SetClip(Ref<AudioClip> clip);

    /// From the start, or from where it was paused or `SetTime` put it. Needs a clip, and the component enabled.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// False while paused.
    bool IsPlaying() const { return m_State == State::Playing; }

    /// Seconds into the clip.
    float GetTime() const;
    void SetTime(float seconds);

    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    float spatialBlend = 0;  // 0 sounds the same everywhere; 1 comes from the object
    float minDistance = 1;
    float maxDistance = 500;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;

private:
    friend class AudioDevice;

    enum class State { Stopped, Playing, Paused };

    void OnEnabled() override;
    void OnDisabled() override { Stop(); }

    /// Before the frame's mix: finds a voice if there is none, and gives it the present settings.
    void RefreshVoice();
    /// After the frame's mix.
    void Advance(double seconds);
    void ReleaseVoice();
    void Silence(State state);
    VoiceSettings ComputeSettings() const;
    float Attenuation(float distance) const;
    float UsablePitch() const;

    Ref<AudioClip> m_Clip;
    State m_State = State::Stopped;
    std::unique_ptr<Voice> m_Voice;
    double m_Frame = 0;
};

}  // namespace engine
