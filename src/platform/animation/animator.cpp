/*
 * Runs a controller's states as one or two playheads, each a state index with the seconds played
 * there. Each step first looks for an open transition, then moves the playheads, finishes a fade
 * that is due, and hands the clips to the mixer with weights that add up to 1. The parameters and
 * playheads only have meaning for the present controller, so changing it resets them.
 */
#include "platform/animation/animator.h"

#include "platform/base/log.h"
#include "platform/scene/component_type.h"

namespace engine {

const RegisterComponent<Animator> kAnimatorType("Animator");

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("controller", &Animator::m_Controller).Add("speed", &Animator::speed);
}

void Animator::SetController(Ref<AnimatorController> controller) {
    m_Controller = std::move(controller);
    m_Parameters.clear();
    m_Current = {};
    m_Next.reset();
    m_Mixer.ForgetTargets();
}

bool Animator::GetBool(std::string_view name) const {
    if (!m_Controller) return false;
    // Values that were set come first and hide the controller's own, which stay untouched because
    // other animators may share that asset.
    for (const AnimatorParameters* parameters : {&m_Parameters, &m_Controller->GetMachine().parameters}) {
        if (const auto found = parameters->find(name); found != parameters->end()) return found->second;
    }
    return false;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (!m_Controller || !m_Controller->GetMachine().parameters.contains(name)) {
        return Log::Warning("the animator of {0} has no parameter \"{1}\"", GetName(), name);
    }
    m_Parameters[std::string(name)] = value;
}

void Animator::Play(std::string_view state) {
    if (!m_Controller || m_Controller->GetMachine().IndexOf(state) == m_Controller->GetMachine().states.size()) {
        return Log::Warning("the animator of {0} has no state \"{1}\"", GetName(), state);
    }
    m_Current = {m_Controller->GetMachine().IndexOf(state)};
    m_Next.reset();
}

AnimatorStateInfo Animator::GetCurrentStateInfo() const {
    if (!m_Controller) return {};
    const AnimatorState& state = StateAt(m_Current);
    return {state.name, state.GetLength(), m_Current.seconds / state.GetLength()};
}

void Animator::Advance(float deltaTime) {
    if (!m_Controller) return;
    // No transition is tested during a cross-fade, so once begun it runs to its end unless `Play`
    // or a reset drops it.
    if (!m_Next) BeginOpenTransition();
    const float step = std::isfinite(speed) ? deltaTime * std::max(speed, 0.0F) : 0;
    m_Current.seconds += step;
    if (m_Next) m_Next->seconds += step;
    // The new state keeps the seconds it gained while fading in. A duration of 0 ends here in the
    // same step, so the division below never sees a fade time of 0.
    if (m_Next && m_Next->seconds >= m_FadeTime) m_Current = *std::exchange(m_Next, std::nullopt);

    const float faded = m_Next ? m_Next->seconds / m_FadeTime : 0;
    Mix(m_Current, 1 - faded);
    if (m_Next) Mix(*m_Next, faded);
    m_Mixer.Apply();
}

void Animator::OnDisabled() {
    ClipPlayer::OnDisabled();
    // Only the component was disabled if the object is still active, and then the playheads stay.
    if (gameObject().IsActiveInHierarchy()) return;
    m_Current = {};
    m_Next.reset();
}

const AnimatorState& Animator::StateAt(const Playhead& playhead) const {
    return m_Controller->GetMachine().states[playhead.state];
}

bool Animator::IsOpen(const AnimatorTransition& transition) const {
    // For a 2-second clip at state speed 2 the length is 1, so an exit time of 0.75 opens after
    // 0.75 seconds.
    if (transition.exitTime && m_Current.seconds < *transition.exitTime * StateAt(m_Current).GetLength()) return false;
    return std::ranges::all_of(transition.when, [&](const auto& test) { return GetBool(test.first) == test.second; });
}

void Animator::BeginOpenTransition() {
    for (const AnimatorTransition& transition : StateAt(m_Current).transitions) {
        if (!IsOpen(transition)) continue;
        m_Next = {m_Controller->GetMachine().IndexOf(transition.to)};
        m_FadeTime = transition.duration;
        return;
    }
}

void Animator::Mix(const Playhead& playhead, float weight) {
    const AnimatorState& state = StateAt(playhead);
    if (!state.clip) return;
    // The playhead counts seconds of playing; the state's speed turns them into clip time.
    const float time = state.clip->WrapTime(playhead.seconds * state.speed, state.clip->wrapMode);
    if (weight >= 1) return m_Mixer.Pose(transform(), *state.clip, time);
    m_Mixer.Add(transform(), *state.clip, time, weight);
}

}  // namespace engine
