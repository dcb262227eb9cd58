/*
 * Moves one clip's time and weight along and tells when it ends. A fade is only a signed rate,
 * which `Advance` applies to the weight; a fade-out that reaches 0 stops the state.
 */
#include "platform/animation/animation_state.h"

namespace engine {

void AnimationState::FadeIn(float seconds) {
    // A state that already plays fades on from its present weight, without a jump.
    if (!enabled) weight = 0;
    enabled = true;
    m_FadeRate = seconds > 0 ? 1 / seconds : 0;
    if (m_FadeRate == 0) weight = 1;
}

void AnimationState::FadeOut(float seconds) {
    if (!enabled) return;
    if (!(seconds > 0)) return Stop();
    m_FadeRate = -1 / seconds;
}

void AnimationState::Stop() {
    enabled = false;
    time = 0;
    weight = 0;
    m_FadeRate = 0;
}

void AnimationState::Advance(float deltaTime) {
    time += speed * deltaTime;
    if (!std::isfinite(time)) time = 0;
    weight = Mathf::Clamp01(weight + m_FadeRate * deltaTime);
    if (m_FadeRate > 0 && weight == 1) m_FadeRate = 0;
    if (!m_Clip || (m_FadeRate < 0 && weight == 0)) Stop();
}

WrapMode AnimationState::EffectiveWrapMode() const {
    const WrapMode mode = wrapMode == WrapMode::Default && m_Clip ? m_Clip->wrapMode : wrapMode;
    return mode == WrapMode::Default ? WrapMode::Once : mode;
}

// At time 0.5 of a 2-second clip, speed 0.5 gives 3 seconds.
float AnimationState::TimeToEnd() const {
    if (!enabled || EffectiveWrapMode() == WrapMode::Loop || EffectiveWrapMode() == WrapMode::PingPong) return 0;
    const float way = speed < 0 ? time : GetLength() - time;
    if (way <= 0) return 0;
    return speed == 0 ? Mathf::kInfinity : way / std::abs(speed);
}

// A paused clip never runs out, even at its end, hence the test of the speed.
bool AnimationState::HasRunOut() const {
    return EffectiveWrapMode() == WrapMode::Once && speed != 0 && TimeToEnd() == 0;
}

}  // namespace engine
