/*
 * Builds clips out of checked tracks and turns playing time into a place within a clip. The
 * constructor reads the last key time of each track, so each needs at least one key; the factory
 * validates the tracks before it gets there.
 */
#include "platform/animation/animation_clip.h"

#include "platform/animation/pose_mixer.h"

namespace engine {

EnumNames NamesOf(WrapMode) {
    using enum WrapMode;
    return {
        {"Default", Default}, {"Once", Once}, {"Loop", Loop}, {"PingPong", PingPong}, {"ClampForever", ClampForever}};
}

Ref<AnimationClip> AnimationClip::Create(std::string name, std::vector<Track> tracks, WrapMode wrapMode) {
    for (const Track& track : tracks) track.Validate();
    const Ref<AnimationClip> clip = CreateAsset<AnimationClip>(std::move(tracks));
    clip->SetName(std::move(name));
    clip->wrapMode = wrapMode;
    return clip;
}

AnimationClip::AnimationClip(std::vector<Track> tracks) : m_Tracks(std::move(tracks)) {
    for (const Track& track : m_Tracks) m_Length = std::max(m_Length, track.times.back());
}

// With a length of 2, time 2.5 gives 0.5 for a loop, 1.5 for a ping-pong and 2 otherwise,
// `Default` included.
float AnimationClip::WrapTime(float time, WrapMode mode) const {
    if (m_Length == 0) return 0;
    if (mode == WrapMode::Loop) return Mathf::Repeat(time, m_Length);
    if (mode == WrapMode::PingPong) return Mathf::PingPong(time, m_Length);
    return Mathf::Clamp(time, 0.0F, m_Length);
}

void AnimationClip::SampleAnimation(GameObject& target, float time) const {
    PoseMixer mixer;
    mixer.Add(target.transform(), *this, time);
    mixer.Apply();
}

}  // namespace engine
