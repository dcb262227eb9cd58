/*
 * Maps each kind of animation to a clip name, and plays the clip by writing the kind's rule into
 * its animation state before a cross-fade. The names have to be filled in first, since the other
 * calls look states up through them; until then a kind has an empty name. Settings live on the
 * shared states, so kinds that resolve to the same clip overwrite each other's wrap mode, layer
 * and speed. Pausing works on those states as well, by saving their speeds and setting them to
 * zero.
 */
#include "world/characters/actors/animation_ctrl.h"

#include "world/characters/actors/orvo_actor_ctrl.h"

using namespace engine;

namespace {

constexpr std::string_view kClipPrefix = "Ani_";

constexpr float kGetHeroBornSeconds = 0.8F;
constexpr float kGetHeroSpeed = 0.75F;
constexpr float kGetHeroFadeTime = 0.3F;

void RemoveAll(std::string& text, std::string_view part) {
    // NONE has an empty suffix. An empty part would be found at the same place again and again,
    // and the loop would not end.
    if (part.empty()) return;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

// "Ani_Wolf_Idle_01" loses its prefix and suffix and gives "Wolf". Cutting at the last underscore
// then drops a period, so "Ani_Wolf_Baby_Idle_01" gives "Wolf" too. A path before the name goes
// last.
std::string ActorNameIn(std::string clipName) {
    RemoveAll(clipName, kClipPrefix);
    for (const AnimRule& rule : AnimRule::All()) RemoveAll(clipName, rule.suffix);
    clipName = clipName.substr(0, clipName.rfind('_'));
    const size_t slash = clipName.rfind('/');
    return slash == std::string::npos ? clipName : clipName.substr(slash + 1);
}

/// The time within the current round of a clip. The end of a round still belongs to it.
float TimeInRound(float time, float length) {
    if (length <= 0) return 0;
    // For a length of 2, time 2 stays 2, 5 becomes 1 and 4 becomes 2 rather than 0.
    if (time <= length) return time;
    const float rest = std::fmod(time, length);
    return rest > 0 ? rest : length;
}

}  // namespace

AnimationCtrl::AnimationCtrl(OrvoActorCtrl& actorCtrl) : m_kAnimation(actorCtrl.GetComponent<Animation>()) {}

void AnimationCtrl::SetAnimNames() {
    if (!m_kAnimation || m_kAnimation->GetStates().empty()) return;
    // Stored before the loop, because each clip name is built from it.
    m_sActorName = ActorNameIn(m_kAnimation->GetStates().front()->GetName());
    for (int kind = 0; kind < static_cast<int>(AnimType::NONE); ++kind) SetAnimName(static_cast<AnimType>(kind));
}

void AnimationCtrl::SetAnimName(AnimType animType, const std::string& period) {
    const AnimRule* rule = AnimRule::Of(animType);
    if (!m_kAnimation || !rule || animType == AnimType::NONE) return;
    const std::string stem = std::string(kClipPrefix) + m_sActorName;
    const std::string name = stem + (period.empty() ? "" : "_" + period) + std::string(rule->suffix);
    const std::string idleName = stem + std::string(AnimRule::Of(AnimType::IDLE)->suffix);
    // The fallback is the idle without the period, and its name is stored even if that clip is
    // absent too.
    AnimNames[animType] = m_kAnimation->GetState(name) ? name : idleName;
}

const std::string& AnimationCtrl::NameOf(AnimType animType) const {
    // Static, so that the returned reference outlives the call.
    static const std::string kNoName;
    const auto found = AnimNames.find(animType);
    return found == AnimNames.end() ? kNoName : found->second;
}

AnimationCtrl::State AnimationCtrl::StateOf(AnimType animType) const {
    return m_kAnimation ? m_kAnimation->GetState(NameOf(animType)) : nullptr;
}

bool AnimationCtrl::FallsBackToIdle(AnimType animType) const {
    // Also true for STUN, whose suffix is the idle's own.
    return animType != AnimType::IDLE && NameOf(animType) == NameOf(AnimType::IDLE);
}

void AnimationCtrl::CallAnim(AnimType animType, float fadeTime, WrapMode wrapMode, float speed) {
    if (!m_kAnimation) return;
    const AnimRule* rule = AnimRule::Of(animType);
    if (!rule) return Log::Error("Out of range!{0}", static_cast<int>(animType));
    if (animType == AnimType::DIE) m_kAnimation->Stop();

    // NONE has no clip name, so it borrows the idle's clip but keeps its own rule: looping on
    // layer 1, from the beginning.
    const AnimType clipKind = animType == AnimType::NONE ? AnimType::IDLE : animType;
    const State state = StateOf(clipKind);
    if (!state) return Log::Error("no this anim:{0}", NameOf(clipKind));

    // The rule wins over the argument, and an argument left at the default means once: ATTACK then
    // plays once, while IDLE loops whatever is passed.
    state->wrapMode = rule->wrapMode.value_or(wrapMode == WrapMode::Default ? WrapMode::Once : wrapMode);
    state->layer = rule->layer;
    if (rule->start == AnimRule::Start::Restart) state->time = 0;
    // A kind whose speed is kept goes on with what the state last had, for instance from
    // SetAnimSpeed.
    if (rule->speed == AnimRule::Speed::Given) state->speed = speed;
    if (rule->speed == AnimRule::Speed::Normal) state->speed = 1;
    m_kAnimation->CrossFade(state->GetName(), rule->fadeTime.value_or(fadeTime));
}

void AnimationCtrl::CallAnimWithTime(AnimType animType, float fadeTime, WrapMode wrapMode, int layer, float speed,
                                     float normalizedTime) {
    if (!m_kAnimation) return;
    const State state = StateOf(animType);
    if (!state) return Log::Error("[CallAnimWithTime]error:{0}", NameOf(animType));
    state->wrapMode = wrapMode;
    state->layer = layer;
    state->SetNormalizedTime(normalizedTime);
    state->speed = speed;
    m_kAnimation->CrossFade(state->GetName(), fadeTime);
}

void AnimationCtrl::PlaySpeIdle() {
    CallAnim(FallsBackToIdle(AnimType::SPE_IDLE) ? AnimType::IDLE : AnimType::SPE_IDLE);
}

void AnimationCtrl::PlayGetHeroAnim() {
    const State born = StateOf(AnimType::BORN);
    if (!born) return;
    m_kAnimation->Stop();
    // Only the last 0.8 seconds play: a clip of 2 seconds starts at 1.2 and, at speed 0.75, runs
    // for about 1.07 seconds. The slower speed stays on the state until something sets it, as
    // BORN's rule does in CallAnim.
    born->time = born->GetLength() - kGetHeroBornSeconds;
    born->speed = kGetHeroSpeed;
    m_kAnimation->CrossFade(born->GetName(), kGetHeroFadeTime);

    const State pose = StateOf(AnimType::SPE_IDLE);
    if (!pose) return;
    m_kAnimation->Stop(pose->GetName());
    // Replaces the rule's single play on layer 1; a later CallAnim for this kind puts the rule's
    // values back.
    pose->wrapMode = WrapMode::Loop;
    pose->layer = 0;
    pose->time = 0;
    m_kAnimation->CrossFadeQueued(pose->GetName(), kGetHeroFadeTime);
}

void AnimationCtrl::Stop() {
    if (m_kAnimation) m_kAnimation->Stop();
}

void AnimationCtrl::Stop(AnimType animType) {
    if (StateOf(animType) && !FallsBackToIdle(animType)) m_kAnimation->Stop(NameOf(animType));
}

void AnimationCtrl::Pause(bool paused) {
    // A repeated call with the same value changes nothing.
    if (!m_kAnimation || paused == m_bPause) return;
    m_bPause = paused;
    if (paused) {
        for (const State& state : m_kAnimation->GetStates()) {
            // Saves the old speed and stops the clip in one step.
            m_hPauseMap.emplace(state->GetName(), std::exchange(state->speed, 0.0F));
        }
        return;
    }
    // The map is emptied along with the resume, because emplace keeps existing entries and old
    // speeds would otherwise survive the next pause. A speed set during the pause gives way to the
    // saved one.
    for (const auto& [name, speed] : std::exchange(m_hPauseMap, {})) {
        if (const State state = m_kAnimation->GetState(name)) state->speed = speed;
    }
}

float AnimationCtrl::GetAnimLength(AnimType animType) const {
    const State state = StateOf(animType);
    return state ? state->GetLength() : 0;
}

float AnimationCtrl::GetRemainLength(AnimType animType) const {
    const State state = StateOf(animType);
    // Measured in the clip's own time, without regard to speed: a 2 second clip at time 5 has 1
    // second left in its round.
    return state ? state->GetLength() - TimeInRound(state->time, state->GetLength()) : 0;
}

bool AnimationCtrl::IsPlayingAnim(AnimType animType) const {
    return m_kAnimation && m_kAnimation->IsPlaying(NameOf(animType));
}

bool AnimationCtrl::IsPlaying() const {
    return m_kAnimation && m_kAnimation->IsPlaying();
}

bool AnimationCtrl::SetAnimSpeed(AnimType animType, float speed) {
    // Only a missing name returns false; a name without a clip is logged and still returns true.
    if (NameOf(animType).empty()) return false;
    if (const State state = StateOf(animType)) {
        state->speed = speed;
    } else {
        Log::Error("m_kAnimation[sAnimNames[i]] != null{0}", NameOf(animType));
    }
    return true;
}

void AnimationCtrl::RandomLoopPos(AnimType animType) {
    if (const State state = StateOf(animType)) state->time = Random::Value();
}

void AnimationCtrl::Sample(GameObject& target, AnimType animType, float time) const {
    if (NameOf(animType).empty()) return;
    const State state = StateOf(animType);
    if (!state || !state->GetClip()) return Log::Error("[AnimationCtrl.Sample]no this anim:{0}", NameOf(animType));
    // Samples the clip directly, so the states' own times stay as they are. A time exactly at the
    // end gives the last pose, not the first.
    state->GetClip()->SampleAnimation(target, TimeInRound(time, state->GetLength()));
}
