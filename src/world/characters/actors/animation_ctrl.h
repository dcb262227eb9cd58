#pragma once

#include <map>

#include "platform/animation/animation.h"
#include "platform/scene/common.h"
#include "world/characters/actors/anim_type.h"

class OrvoActorCtrl;

/// Plays the clips of one character model by kind. The clips are named "Ani_" + the actor's name + the kind's suffix,
/// and the idle stands in for any that is missing. Without an `Animation` on the model it does nothing.
class AnimationCtrl {
public:
    using WrapMode = engine::WrapMode;

    /// The default cross-fade, in seconds.
    static constexpr float fFadeTime = 0.12F;

    explicit AnimationCtrl(OrvoActorCtrl& actorCtrl);

    /// Works the actor's name out of the first clip, and names every kind.
    void SetAnimNames();
    /// A `period` goes between the actor's name and the suffix.
    void SetAnimName(AnimType animType, const std::string& period = {});

    /// The kind's rule decides which of the arguments count.
    void CallAnim(AnimType animType, float fadeTime = fFadeTime, WrapMode wrapMode = WrapMode::Default,
                  float speed = 1);
    /// Plays exactly as asked, whatever the kind's rule.
    void CallAnimWithTime(AnimType animType, float fadeTime, WrapMode wrapMode, int layer, float speed,
                          float normalizedTime);
    void PlaySpeIdle();
    /// For a creature just obtained: the end of its birth, slowly, and then its special idle for good.
    void PlayGetHeroAnim();

    void Stop();
    /// A kind that fell back to the idle leaves it playing.
    void Stop(AnimType animType);
    void Pause(bool paused);

    /// In seconds; 0 without a clip.
    float GetAnimLength(AnimType animType) const;
    float GetRemainLength(AnimType animType) const;
    bool IsPlayingAnim(AnimType animType) const;
    bool IsPlaying() const;

    /// False for a kind that has no name.
    bool SetAnimSpeed(AnimType animType, float speed);
    /// Moves the clip to somewhere in its first second, so that a crowd does not move in step.
    void RandomLoopPos(AnimType animType);
    /// Poses `target` as at that time of the clip, which repeats.
    void Sample(GameObject& target, AnimType animType, float time) const;

private:
    using State = std::shared_ptr<engine::AnimationState>;

    /// Empty for a kind that has none.
    const std::string& NameOf(AnimType animType) const;
    State StateOf(AnimType animType) const;
    bool FallsBackToIdle(AnimType animType) const;

    std::map<AnimType, std::string> AnimNames;
    Ref<engine::Animation> m_kAnimation;
    std::string m_sActorName;
    std::map<std::string, float> m_hPauseMap;  // the clips' speeds before the pause
    bool m_bPause = false;
};
