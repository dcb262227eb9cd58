#pragma once

#include <map>

#include "core/pools/pool_ctrl.h"
#include "core/timers/timer_mgr.h"
#include "world/characters/actors/animation_ctrl.h"
#include "world/characters/actors/emotion_type.h"
#include "world/characters/actors/root_type.h"
#include "world/characters/character_hooks.h"

/// The component on the root of every pooled character model: its named nodes, animation, face, voice, hurt and death.
class OrvoActorCtrl : public GameBase::PoolCtrl {
public:
    static constexpr const char* kDeathEffect = "BCommon_Die_01";
    static constexpr float kEffectReleaseTime = 15;

    static void Describe(Fields<OrvoActorCtrl>& fields);

    /// Makes an object that `pool` has just spawned an actor that will go back there.
    static Ref<OrvoActorCtrl> SetUp(GameObject& model, const GameBase::PoolPtr& pool, int formationId, int forceId);

    using PoolCtrl::Initialize;
    using PoolCtrl::Release;
    /// Prepares a freshly spawned model, and plays its idle.
    virtual void Initialize(int formationId, int forceId);
    void Release() override;
    bool OnUpdate(float deltaTime) override;
    /// How often it has gone back to its pool. Once this changes, the model may be somebody else's.
    int GetReleaseCount() const { return m_ReleaseCount; }

    // Nodes and position. A hidden actor stands 1000 units down, but these tell where it would be if it were shown.

    /// None, after logging, for a node that the model lacked when it was first asked for.
    Ref<GameObject> GetRoot(RootType rootType);
    /// The actor's own position for a node that it lacks.
    Vector3 GetNodePosition(RootType rootType);
    Vector3 GetActorPosition() const;
    void SetActorPosition(Vector3 position);
    /// Showing puts the actor back at the height it was born at.
    void Show(bool shown);
    bool IsShow() const { return m_bIsShow; }

    // Animation.

    void PlayAnim(AnimType animType, float fadeTime = AnimationCtrl::fFadeTime);
    void StopAnim();
    void StopAnim(AnimType animType);
    void PlaySpeIdle();
    bool IsPlayingAnim(AnimType animType) const;
    bool IsPlayingAnyAnim() const;
    /// Works before `Initialize` too.
    void Sample(AnimType animType, float time);
    /// Holds the timers, and the animation unless `PauseAnime` holds that already.
    void Pause(bool paused);
    void PauseAnime(bool paused);

    void Hurt();
    /// Plays the death, with the effect near its end, and then goes back to the pool.
    void Die(const std::string& effectName = kDeathEffect);
    Ref<GameBase::PoolCtrl> PlayEffect(const std::string& effectName, RootType rootType, bool isFollow = false,
                                       float releaseTime = kEffectReleaseTime);
    /// Shows the cell at that column and row of the part's sheet.
    void DoEmotion(EmotionType emotionType, Vector2 index);

    // Voices. They give none when there is nothing to play.

    Ref<engine::AudioSource> PlayVoice(VoiceType voice, Vector3 position = {}, bool loop = false,
                                       bool volumeCtrl = false);
    /// Either one, or the other if that one is missing.
    Ref<engine::AudioSource> RandomPlayVoice(VoiceType voice1, VoiceType voice2, Vector3 position = {},
                                             bool loop = false, bool volumeCtrl = false);

    std::shared_ptr<AnimationCtrl> m_kAnimCtrl;  // none before the first `Initialize` or `Sample`
    int ForceID = 0;
    int FormationID = 0;
    Vector2 EyeRowCol = {1, 1};  // the sheets' columns and rows
    Vector2 MouthRowCol = {1, 1};

private:
    Vector3 HiddenOffset() const;
    float LengthOf(AnimType animType) const;
    void ShowSheetCell(RootType part, Vector2 sheet, Vector2 index);
    Ref<engine::AudioSource> Speak(const VoiceRequest& request);

    std::map<RootType, Ref<GameObject>> m_kRoots;
    GameBase::TimerMgr m_kTimerMgr;
    GameBase::TimerMgr m_kDeathTimerMgr;
    GameBase::TimerPtr m_kHurtTimer;
    Ref<Component> m_kAudioCtrl;
    Vector3 m_kBornPos;
    int m_ReleaseCount = 0;
    bool m_bIsShow = true;
    bool m_bIsPause = false;
    bool m_bIsPauseAnima = false;
};
