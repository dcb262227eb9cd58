/*
 * Drives a pooled character model from spawn to return. SetUp binds it to its pool, and Initialize
 * resets what an earlier use left behind. From then on OnUpdate runs two timer managers, on which
 * Hurt and Die schedule their follow-up steps; Die ends in Release, which drops pending timers.
 * Effects and face cells find their nodes through the cache in GetRoot. Position calls share one
 * hidden offset, so callers can move and read a hidden actor as if it were shown.
 */
#include "world/characters/actors/orvo_actor_ctrl.h"

#include "platform/audio/audio_source.h"
#include "platform/render/renderers/renderer.h"

using namespace engine;

namespace {

const RegisterComponent<OrvoActorCtrl> kOrvoActorCtrlType("OrvoActorCtrl");

constexpr float kHiddenDepth = 1000;
// Seconds before the end of the death at which its effect starts.
constexpr float kDeathEffectLead = 1;

}  // namespace

void OrvoActorCtrl::Describe(Fields<OrvoActorCtrl>& fields) {
    fields.Include<PoolCtrl>()
        .Add("ForceID", &OrvoActorCtrl::ForceID)
        .Add("FormationID", &OrvoActorCtrl::FormationID)
        .Add("EyeRowCol", &OrvoActorCtrl::EyeRowCol)
        .Add("MouthRowCol", &OrvoActorCtrl::MouthRowCol);
}

Ref<OrvoActorCtrl> OrvoActorCtrl::SetUp(GameObject& model, const GameBase::PoolPtr& pool, int formationId,
                                        int forceId) {
    // A model that was used before already has the component, and with it the animation
    // controller, voice component and node cache.
    const Ref<OrvoActorCtrl> actor = model.GetOrAddComponent<OrvoActorCtrl>();
    actor->ReleaseTo(pool);
    actor->Initialize(formationId, forceId);
    return actor;
}

void OrvoActorCtrl::Initialize(int formationId, int forceId) {
    PoolCtrl::Initialize(false);
    ForceID = forceId;
    FormationID = formationId;
    // Show goes back to this height, so the model must stand at its spawn place before Initialize
    // runs.
    m_kBornPos = transform().GetPosition();

    if (!m_kAnimCtrl) m_kAnimCtrl = std::make_shared<AnimationCtrl>(*this);
    // Both pause flags may still be set from an earlier use; PauseAnime clears the second one.
    m_bIsPause = false;
    PauseAnime(false);
    m_kAnimCtrl->SetAnimNames();
    m_kAnimCtrl->Stop();
    PlayAnim(AnimType::IDLE);

    const auto& initVoices = Single<CharacterHooks>().initVoices;
    if (!m_kAudioCtrl && initVoices) m_kAudioCtrl = initVoices(gameObject());
}

void OrvoActorCtrl::Release() {
    ++m_ReleaseCount;
    // A timer left over would act on the model's next user, say by playing idle or releasing it
    // too early.
    m_kTimerMgr.Clear();
    m_kDeathTimerMgr.Clear();
    m_bIsShow = true;
    PoolCtrl::Release();
}

bool OrvoActorCtrl::OnUpdate(float deltaTime) {
    PoolCtrl::OnUpdate(deltaTime);
    if (m_bIsPause) return true;
    // This manager goes first: for a death shorter than a second, its effect and the release fall
    // due in the same update. Release clears this manager, so the other order would lose the
    // effect.
    m_kTimerMgr.OnUpdate(deltaTime);
    m_kDeathTimerMgr.OnUpdate(deltaTime);
    return true;
}

Ref<GameObject> OrvoActorCtrl::GetRoot(RootType rootType) {
    // A failed search is cached too: it runs once per node, while the error is logged on every
    // call.
    const auto [entry, isNew] = m_kRoots.try_emplace(rootType);
    const std::string_view name = NodeNameOf(rootType);
    if (isNew && !name.empty()) {
        Ref<Transform> node = transform().Find(name);
        if (!node) node = transform().FindDescendant(name);
        if (node) entry->second = node->gameObject();
    }
    if (!entry->second) Log::Error("[GetRoot]no this node On Actor:{0},node:{1}", GetName(), EnumToString(rootType));
    return entry->second;
}

Vector3 OrvoActorCtrl::HiddenOffset() const {
    return m_bIsShow ? Vector3::Zero() : Vector3(0, -kHiddenDepth, 0);
}

Vector3 OrvoActorCtrl::GetNodePosition(RootType rootType) {
    const Ref<GameObject> node = GetRoot(rootType);
    return node ? node->transform().GetPosition() - HiddenOffset() : GetActorPosition();
}

Vector3 OrvoActorCtrl::GetActorPosition() const {
    return transform().GetPosition() - HiddenOffset();
}

void OrvoActorCtrl::SetActorPosition(Vector3 position) {
    transform().SetPosition(position + HiddenOffset());
}

void OrvoActorCtrl::Show(bool shown) {
    if (shown == m_bIsShow) return;
    m_bIsShow = shown;
    // The flag changes first because SetActorPosition reads it. For a birth height of 2, hiding
    // stores -998 and showing stores 2; x and z stay as they are.
    SetActorPosition(transform().GetPosition().WithY(m_kBornPos.y));
}

void OrvoActorCtrl::PlayAnim(AnimType animType, float fadeTime) {
    if (m_kAnimCtrl) m_kAnimCtrl->CallAnim(animType, fadeTime);
}

void OrvoActorCtrl::StopAnim() {
    if (m_kAnimCtrl) m_kAnimCtrl->Stop();
}

void OrvoActorCtrl::StopAnim(AnimType animType) {
    if (m_kAnimCtrl) m_kAnimCtrl->Stop(animType);
}

void OrvoActorCtrl::PlaySpeIdle() {
    if (m_kAnimCtrl) m_kAnimCtrl->PlaySpeIdle();
}

bool OrvoActorCtrl::IsPlayingAnim(AnimType animType) const {
    return m_kAnimCtrl && m_kAnimCtrl->IsPlayingAnim(animType);
}

bool OrvoActorCtrl::IsPlayingAnyAnim() const {
    return m_kAnimCtrl && m_kAnimCtrl->IsPlaying();
}

float OrvoActorCtrl::LengthOf(AnimType animType) const {
    return m_kAnimCtrl ? m_kAnimCtrl->GetAnimLength(animType) : 0;
}

void OrvoActorCtrl::Sample(AnimType animType, float time) {
    if (!m_kAnimCtrl) {
        m_kAnimCtrl = std::make_shared<AnimationCtrl>(*this);
        m_kAnimCtrl->SetAnimNames();
    }
    m_kAnimCtrl->Sample(gameObject(), animType, time);
}

void OrvoActorCtrl::Pause(bool paused) {
    m_bIsPause = paused;
    // While PauseAnime holds the animation, ending a pause restarts just the timers.
    if (m_kAnimCtrl && !m_bIsPauseAnima) m_kAnimCtrl->Pause(paused);
}

void OrvoActorCtrl::PauseAnime(bool paused) {
    m_bIsPauseAnima = paused;
    if (m_kAnimCtrl) m_kAnimCtrl->Pause(paused);
}

void OrvoActorCtrl::Hurt() {
    StopAnim(AnimType::IDLE);
    StopAnim(AnimType::HURT);
    PlayAnim(AnimType::HURT);
    // Without this the earlier hit's timer would cut the new animation short: with a length of 0.8
    // and hits at 0 and 0.5 seconds, idle would start at 0.8 instead of 1.3.
    m_kTimerMgr.Clear(m_kHurtTimer);
    m_kHurtTimer = m_kTimerMgr.Wait(LengthOf(AnimType::HURT), [this] { PlayAnim(AnimType::IDLE); });
}

void OrvoActorCtrl::Die(const std::string& effectName) {
    PlayAnim(AnimType::DIE);
    const float length = LengthOf(AnimType::DIE);
    if (!effectName.empty()) {
        // A death of 2.5 seconds starts the effect after 1.5; one of 0.6 is too short for the lead
        // and starts it at 0.6, at its end.
        const float delay = length < kDeathEffectLead ? length : length - kDeathEffectLead;
        m_kTimerMgr.Wait(delay, [this, effectName] { PlayEffect(effectName, RootType::BODY); });
    }
    m_kDeathTimerMgr.Wait(length, [this] { Release(); });
}

Ref<GameBase::PoolCtrl> OrvoActorCtrl::PlayEffect(const std::string& effectName, RootType rootType, bool isFollow,
                                                  float releaseTime) {
    const Ref<GameObject> node = GetRoot(rootType);
    const auto& createEffect = Single<CharacterHooks>().createEffect;
    const Ref<PoolCtrl> effect = createEffect ? createEffect(effectName, isFollow, releaseTime) : nullptr;
    if (!effect) return nullptr;

    // This is the real place, hidden offset included, so a hidden actor's effect appears down
    // there with it. The actor itself stands in for a missing node.
    Transform& anchor = node ? node->transform() : transform();
    effect->transform().SetPosition(anchor.GetPosition());
    if (isFollow) effect->transform().SetParent(anchor);
    effect->transform().SetForward(transform().GetForward());
    return effect;
}

void OrvoActorCtrl::DoEmotion(EmotionType emotionType, Vector2 index) {
    switch (emotionType) {
        case EmotionType::EYE_01: return ShowSheetCell(RootType::EYE_01, EyeRowCol, index);
        case EmotionType::EYE_02: return ShowSheetCell(RootType::EYE_02, EyeRowCol, index);
        case EmotionType::MOUTH_01: return ShowSheetCell(RootType::MOUTH_01, MouthRowCol, index);
    }
}

void OrvoActorCtrl::ShowSheetCell(RootType part, Vector2 sheet, Vector2 index) {
    const Ref<GameObject> node = GetRoot(part);
    const Ref<Renderer> renderer = node ? node->GetComponent<Renderer>() : nullptr;
    if (!renderer || sheet.x == 0 || sheet.y == 0) return;
    // Tiling stays 1 and only the offset moves, so the mesh's own coordinates must cover one cell.
    // On a sheet of 4 columns and 2 rows, index (3, 1) gives the offset (0.75, -0.5).
    renderer->EditPropertyBlock().SetVector("_MainTex_ST", {1, 1, index.x / sheet.x, -index.y / sheet.y});
}

Ref<AudioSource> OrvoActorCtrl::PlayVoice(VoiceType voice, Vector3 position, bool loop, bool volumeCtrl) {
    return Speak({voice, position, loop, volumeCtrl});
}

Ref<AudioSource> OrvoActorCtrl::RandomPlayVoice(VoiceType voice1, VoiceType voice2, Vector3 position, bool loop,
                                                bool volumeCtrl) {
    if (Random::Range(0, 2) == 1) std::swap(voice1, voice2);
    VoiceRequest request = {voice1, position, loop, volumeCtrl};
    // Stays set for the second try, so neither missing voice asks for a warning.
    request.hideWarning = true;
    if (const Ref<AudioSource> source = Speak(request)) return source;
    request.voice = voice2;
    return Speak(request);
}

Ref<AudioSource> OrvoActorCtrl::Speak(const VoiceRequest& request) {
    const auto& playVoice = Single<CharacterHooks>().playVoice;
    return m_kAudioCtrl && playVoice ? playVoice(*m_kAudioCtrl, request) : nullptr;
}
