/*
 * Plays named clips on an object and blends those that run together. Every clip is wrapped in a
 * state that holds its time, weight and layer, and the play, fade and stop calls only change
 * states or the queue of fades. Advance then does the work: it starts a queued fade, moves the
 * enabled states on, mixes their poses, stops those that have run out and applies the result.
 * State names stay unique, because lookups return the first match.
 */
#include "platform/animation/animation.h"

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/scene/component_type.h"

namespace engine {

const RegisterComponent<Animation> kAnimationType("Animation");

void Animation::Describe(Fields<Animation>& fields) {
    fields.Add("clip", &Animation::defaultClip)
        .Add("clips", &Animation::m_Clips)
        .Add("playAutomatically", &Animation::playAutomatically);
}

void Animation::OnFieldsChanged() {
    // Only clips whose name has no state yet gain one, so states that are already playing keep
    // their time and weight.
    for (const Ref<AnimationClip>& clip : m_Clips) EnsureState(clip);
    EnsureState(defaultClip);
}

void Animation::OnEnabled() {
    ClipPlayer::OnEnabled();
    if (!playAutomatically || !defaultClip) return;
    // Enabling the component again starts the default clip from time 0, not from where its state
    // stood.
    Rewind(defaultClip->GetName());
    Play();
}

void Animation::AddClip(const Ref<AnimationClip>& clip, std::string name) {
    if (!clip) throw Error("no clip was given to add to {0} as \"{1}\"", GetName(), name);
    // Removing the old holder of the name first makes this a replacement and keeps names unique.
    RemoveClip(name);
    // The list holds clips under their own names only. A clip "run" added as "sprint" gets a state
    // but no entry, since OnFieldsChanged would make a state "run" from it.
    if (name == clip->GetName()) m_Clips.push_back(clip);
    m_States.push_back(std::make_shared<AnimationState>(std::move(name), clip));
}

void Animation::RemoveClip(std::string_view name) {
    const std::shared_ptr<AnimationState> state = GetState(name);
    if (!state) return;
    // This also drops queued fades to the state, which would otherwise keep it alive and start it
    // after its removal.
    Stop(name);
    std::erase_if(m_Clips, [&](const Ref<AnimationClip>& clip) { return clip && clip->GetName() == name; });
    std::erase(m_States, state);
    m_Mixer.ForgetTargets();
}

Ref<AnimationClip> Animation::GetClip(std::string_view name) const {
    const std::shared_ptr<AnimationState> state = GetState(name);
    return state ? state->GetClip() : nullptr;
}

std::shared_ptr<AnimationState> Animation::GetState(std::string_view name) const {
    const auto found = std::ranges::find(m_States, name, &AnimationState::m_Name);
    return found == m_States.end() ? nullptr : *found;
}

bool Animation::Play() {
    // The default clip may have changed since the states were last built, so its state is ensured
    // before the lookup by name.
    EnsureState(defaultClip);
    return defaultClip && Play(defaultClip->GetName());
}

bool Animation::CrossFade(std::string_view name, float fadeTime) {
    const std::shared_ptr<AnimationState> state = FindOrWarn(name);
    if (!state) return false;
    m_Queue.clear();
    for (const auto& other : m_States) {
        // States on other layers play on, which lets a clip on one layer change without disturbing
        // another.
        if (other != state && other->layer == state->layer) other->FadeOut(fadeTime);
    }
    state->FadeIn(fadeTime);
    return true;
}

bool Animation::CrossFadeQueued(std::string_view name, float fadeTime) {
    const std::shared_ptr<AnimationState> state = FindOrWarn(name);
    if (state) m_Queue.push_back({state, fadeTime > 0 ? fadeTime : 0});
    return state != nullptr;
}

void Animation::Stop() {
    m_Queue.clear();
    for (const auto& state : m_States) state->FadeOut(0);
}

void Animation::Stop(std::string_view name) {
    const std::shared_ptr<AnimationState> state = GetState(name);
    // An unknown name gives a null state. It matches no entry, because only found states are
    // queued.
    std::erase_if(m_Queue, [&](const QueuedFade& queued) { return queued.state == state; });
    if (state) state->Stop();
}

void Animation::Rewind() {
    for (const auto& state : m_States) state->time = 0;
}

void Animation::Rewind(std::string_view name) {
    if (const auto state = GetState(name)) state->time = 0;
}

bool Animation::IsPlaying() const {
    return std::ranges::any_of(m_States, &AnimationState::enabled);
}

bool Animation::IsPlaying(std::string_view name) const {
    const std::shared_ptr<AnimationState> state = GetState(name);
    return state && state->enabled;
}

// Poses the object at the states' current times, without moving time on or stopping a clip that
// has run out.
void Animation::Sample() {
    Mix();
    m_Mixer.Apply();
}

void Animation::Advance(float deltaTime) {
    // Started before the states move on, so a clip that fades in now already advances in this
    // call.
    StartQueuedFade();
    for (const auto& state : m_States) {
        if (state->enabled) state->Advance(deltaTime);
    }
    Mix();  // a clip that has run out still gives its last pose
    // Mix has just filled this list with the enabled states that have a clip. Stopping them after
    // the mix keeps their last pose in the result.
    for (AnimationState* state : m_ByLayer) {
        if (state->HasRunOut()) state->Stop();
    }
    m_Mixer.Apply();
}

std::shared_ptr<AnimationState> Animation::FindOrWarn(std::string_view name) const {
    const std::shared_ptr<AnimationState> state = GetState(name);
    if (!state) Log::Warning("{0} has no clip \"{1}\" to play", GetName(), name);
    return state;
}

void Animation::EnsureState(const Ref<AnimationClip>& clip) {
    if (clip && !GetState(clip->GetName())) m_States.push_back(std::make_shared<AnimationState>(clip->GetName(), clip));
}

void Animation::StartQueuedFade() {
    if (m_Queue.empty()) return;
    // Copied, because removing the entry from the queue destroys the original.
    const QueuedFade next = m_Queue.front();
    // The fade waits until no state has more time left than the fade takes. With a fade of 0.3, a
    // state with 0.5 left holds it back and one with 0.3 left does not. At most one fade starts
    // per call.
    if (std::ranges::any_of(m_States, [&](const auto& state) { return state->TimeToEnd() > next.fadeTime; })) return;
    m_Queue.pop_front();
    // Unlike CrossFade, this fades out the other states on every layer.
    for (const auto& other : m_States) {
        if (other != next.state) other->FadeOut(next.fadeTime);
    }
    next.state->FadeIn(next.fadeTime);
}

void Animation::Mix() {
    // The list holds plain pointers into m_States, so it is rebuilt on every mix and must not be
    // relied on after a clip is removed.
    m_ByLayer.clear();
    for (const auto& state : m_States) {
        if (state->enabled && state->m_Clip) m_ByLayer.push_back(state.get());
    }
    // Higher layers reach the mixer first: layers 0, 2 and 1 are added as 2, 1, 0. The order
    // within one layer is not fixed.
    std::ranges::sort(m_ByLayer, std::greater(), &AnimationState::layer);
    // One state at full weight has nothing to blend with, so its pose is set directly. A lone
    // state at weight 0.4 still goes through the weighted path.
    if (m_ByLayer.size() == 1 && m_ByLayer.front()->weight >= 1) {
        const AnimationState& state = *m_ByLayer.front();
        const AnimationClip& clip = *state.m_Clip;
        return m_Mixer.Pose(transform(), clip, clip.WrapTime(state.time, state.EffectiveWrapMode()));
    }
    for (const AnimationState* state : m_ByLayer) {
        const AnimationClip& clip = *state->m_Clip;
        m_Mixer.Add(transform(), clip, clip.WrapTime(state->time, state->EffectiveWrapMode()), state->weight,
                    state->layer);
    }
}

}  // namespace engine
