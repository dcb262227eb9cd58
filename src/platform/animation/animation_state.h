#pragma once

#include <string>

#include "platform/animation/animation_clip.h"

namespace engine {

/// How one clip of an `Animation` plays. The values outlast the playing.
class AnimationState {
public:
    AnimationState(std::string name, Ref<AnimationClip> clip) : m_Name(std::move(name)), m_Clip(std::move(clip)) {}

    const std::string& GetName() const { return m_Name; }
    Ref<AnimationClip> GetClip() const { return m_Clip; }
    float GetLength() const { return m_Clip ? m_Clip->GetLength() : 0; }
    /// The time in lengths of the clip.
    float GetNormalizedTime() const { return GetLength() > 0 ? time / GetLength() : 0; }
    void SetNormalizedTime(float lengths) { time = lengths * GetLength(); }

    float time = 0;  // keeps growing while the clip loops or holds its end
    float speed = 1;
    float weight = 0;
    int layer = 0;
    WrapMode wrapMode = WrapMode::Default;
    bool enabled = false;  // playing, even at speed 0

private:
    friend class Animation;

    /// Plays, and moves the weight to 1 over that many seconds.
    void FadeIn(float seconds);
    /// Moves the weight to 0 over that many seconds, then stops.
    void FadeOut(float seconds);
    /// Rewinds too.
    void Stop();
    void Advance(float deltaTime);

    WrapMode EffectiveWrapMode() const;
    /// Seconds until the end is reached at the present speed; 0 for a clip that repeats, and so has none to wait for.
    float TimeToEnd() const;
    bool HasRunOut() const;

    std::string m_Name;
    Ref<AnimationClip> m_Clip;
    float m_FadeRate = 0;  // weight per second
};

}  // namespace engine
