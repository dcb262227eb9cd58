#pragma once

#include <set>

#include "platform/animation/animator.h"
#include "world/cameras/follow/head_look_camera.h"
#include "world/characters/movement/player_move_controller.h"
#include "world/scenes/bases/scene_doll_base.h"
#include "world/scenes/bases/scene_taps.h"
#include "world/scenes/town/environment/area_effect_config.h"
#include "world/scenes/town/town_enums.h"
#include "world/scenes/town/town_object_table.h"

/// Presents the town. Scripts fill it with characters, move them, and start the walks out of and into the home; it
/// tells them of taps, arrivals and areas. It sits on the same object as the town's `HeadLookCamera`.
/// Each group of members below has a source file of its own.
class GameTownSceneControl : public SceneDollBase {
public:
    /// A result, and whether there was one.
    template <class T>
    using Found = std::pair<bool, T>;
    using Hits = std::vector<engine::RaycastHit>;

    static void Describe(Fields<GameTownSceneControl>& fields);
    static Ref<GameTownSceneControl> GetInst() { return m_instance; }
    /// Whether the town is shown, and the point last tapped there is the fishing spot.
    static bool IsFishingSpotClicked();

    // The scene and its life.

    int SceneObjEnum(const std::string& name) const { return m_Table.IdOf(name); }
    std::string SceneObjEnum(int id) const { return m_Table.NameOf(id); }
    Found<Vector3> GetSceneObjPos(int id) const;
    Found<Ref<GameObject>> GetSceneObj(int id) const;
    Found<Ref<BubbleInfo>> GetSceneBubbleInfo(int id) const;
    Vector3 WorldToScreenPoint(Vector3 position) const;

    /// Each function gets `self` first, and may be nil.
    void SetClickObjCallbackLuaFunc(engine::LuaTable self, engine::LuaFunction begin, engine::LuaFunction end,
                                    engine::LuaFunction stopMove, engine::LuaFunction syncOwnPlayerPos,
                                    engine::LuaFunction actionDelayOver, engine::LuaFunction enterArea,
                                    engine::LuaFunction exitArea, engine::LuaFunction stayArea);
    void SetLoadModelOkFunc(const engine::Action<int, LoadModelType>& action) { m_OnLoadModelOkFunc = action; }

    void SetCanHideObjShowState(bool bShow, bool bIsSkipSceneObj, bool bCanClick);
    void SetAllDollShowState(bool bIsShow);
    void AddHologramMaterial(const Ref<GameObject>& statueObj) const;
    void RemoveHologramMaterial(const Ref<GameObject>& statueObj) const;
    /// Empties the town, and abandons whatever is under way. It can be filled again.
    void Release();

    // Population. Scales are in percent, and a pet goes by its owner's user id.

    /// A re-creation keeps the pet.
    void CreateOwnPlayer(const std::string& sModelName, int iModelScale, int iUserID, const std::string& sName,
                         Vector3 vBornPos, bool bIsReCreate, bool bNeedShadow, int iHpOffsetY);
    void ReCreateOwnPlayer(const std::string& sModelName, int iModelScale, int iUserID, const std::string& sName,
                           bool bIsHide, bool bNeedShadow, int iHpOffsetY);
    /// Without its owner the pet only stands there, and is not registered.
    void CreatePet(const std::string& sModelName, int iModelScale, int iUserID, Vector3 vBornPos, bool bNeedShadow);
    void ReCreatePet(const std::string& sModelName, int iModelScale, int iUserID, bool bNeedShadow);
    void CreateOtherPlayer(const std::string& sModelName, int iModelScale, int iUserID, const std::string& sName,
                           Vector3 vBornPos, bool bIsReCreate, bool bIsRobot, int iHpOffsetY);
    void CreateNPC(const std::string& sModelName, int iModelScale, int iNpcID, const std::string& sName,
                   int iHpOffsetY);

    void RemoveOnePlayer(int iUserID, bool bRemovePet);
    void RemoveOnePet(int iUserID);
    void RemoveAllPlayer();
    void RemoveOneNpc(int iNpcID);
    void RemoveAllNpc();

    // Orders to the characters, and questions about them. Unknown ids do nothing.

    bool OnePlayerGoto(int iUserID, Vector3 position);
    bool OwnPlayerGoto(Vector3 position) { return OnePlayerGoto(m_OwnPlayerID, position); }
    bool OwnPlayerGotoObj(const Ref<GameObject>& target) { return OnePlayerGotoObj(m_OwnPlayerID, target); }
    void SetOwnPlayerTargetObj(const Ref<GameObject>& target);
    void StopOwnPlayerWalk();
    void SetCanUseJoyStick(bool canUse);
    void SetOwnPlayerCanRunState(bool bCanRun);
    void SyncOwnPlayerPos(Vector3 position) const { Tell(m_SyncOwnPlayerPosFuncCallback, position); }

    Found<Vector3> GetOnePlayerPos(int iUserID) const;
    Found<Vector3> GetOwnPlayerPos() const { return GetOnePlayerPos(m_OwnPlayerID); }
    Found<Vector3> GetPetPos(int iUserID) const;
    Found<Vector3> GetOwnPetPos() const { return GetPetPos(m_OwnPlayerID); }
    Ref<DollControl> OwnPlayerDC() const { return DollOf(m_OwnPlayerMoveCtrl); }
    /// The model. The next three give the dolls' nodes.
    Ref<GameObject> GetOwnPlayerObj() const { return ModelOf(m_OwnPlayerMoveCtrl); }
    Ref<GameObject> OwnPlayerObj() const;
    Ref<GameObject> OwnPetObj() const { return GetPetObj(m_OwnPlayerID); }
    Ref<GameObject> GetPetObj(int iUserID) const;
    /// A point of the navigation mesh, or else `center`. It always counts as found.
    static Found<Vector3> RandomPoint(Vector3 center, float range = m_range);

    void SetOnePlayerHeadWord(int iUserID, const std::string& sWord, float fHideTime, bool bRotateSameCamera);
    void SetOwnHeadWord(const std::string& sWord, float fHideTime, bool bRotateSameCamera);
    void SetOneNPCHeadWord(int iNpcID, const std::string& sWord, float fHideTime, bool bRotateSameCamera);
    void ModifyPlayerNickName(int iUserID, const std::string& sName);
    void SetNpcShowState(int iNpcID, bool bIsShow);
    /// Once, and then the idle again; `SPE_IDLE` keeps playing.
    void LetNPCPlayAni(int iNpcID, AnimType type);
    void ResetModelShadowCaster();

    // Touch input.

    void SetOwnPlayerCanClick(bool canClick) { CanClick = canClick; }
    /// How far a finger goes before it drags, in pixels, and before it zooms, in centimetres.
    void SetPanCheckMoveValue(float fValue, float fPanValue);
    /// The lower left part of the screen, in fractions, where taps pass through the joystick's panel.
    void SetJoyStickUIPenetrateArea(float fValueX, float fValueY);
    void SetCanChangeCameraDistance(bool canChange) { m_bCanChangeCameraDistance = canChange; }
    void SetPanLeftCallbackFunc(const engine::Action<Vector2>& action) { m_PanLeftCallback = action; }
    void AddExcludeOnUIModuleList(const std::string& sModuleName);
    /// The tap marker. Its pool must have been loaded.
    void CreateGroundEffect(Vector3 position);
    void DeleteGroundEffect();

    // The camera and the areas.

    void ResetCameraTarget();
    float GetHeadLookCameraYawAngle() const;
    void CameraAniState(bool bIsOn);

    // Entering and leaving.

    void EnterTownWithLeaveHomeAni(const engine::Action<>& kPlayAniComplete);
    /// The camera's flight, and then the walk out of the home.
    void EnterTownWithFirstEnterTownAni(const engine::Action<>& kPlayAniComplete);
    void EnterTownWithNoAni();
    void TryPlayLeaveHome();
    /// Taps stay refused afterwards.
    void TryPlayGoHome(float fGoHomeTime, const engine::Action<>& kCompleteCallback);
    /// Scripts call it; the door has no obstacle.
    void SetHomeDoorObstacleState(bool) {}

    // These count for the characters that are created afterwards.
    float PlayerMoveSpeed = 8;
    bool MoveIsUseTimeDelta = true;
    float MoveDisPerFrame = 0.02F;
    float PlayerMoveAcceleration = 8;
    float PlayerMoveAniSpeed = 1;
    float OffsetOfDesAndMaster = 1;  // how far from its goal the own player stops
    float OffsetOfPetAndMaster = 3;  // and a pet from its owner
    float m_fSyncPosTime = 3;        // seconds between two checks of the own player's destination
    bool IsCanJoyStickUntilAutoGoto = true;
    float CheckCameraCanViewLength = 0;
    float CheckCameraCanViewBound = PlayerMoveController::kDefaultViewBound;

    int Now_ClickId = 0;  // of the point or area that was tapped last
    bool CanClick = true;
    float OwnPlayerLeaveHomeDoorOpenTime = 1;
    float OwnPlayerLeaveHomeAniTime = 2.5F;
    // Scripts keep functions in these two; the town never calls them.
    engine::Action<const Hits&> ClickObjFunc;
    engine::Action<Vector2> PanLeftCallback;

private:
    using Mover = Ref<PlayerMoveController>;
    using Movers = std::map<int, Mover>;

    /// What a hit means to the scripts.
    struct Click {
        SceneClickObjTypeEnum kind = SceneClickObjTypeEnum::None;
        int id = -1;
    };

    static constexpr float m_range = 3;
    static constexpr float kFacingOutOfHome = 180;

    static Mover Find(const Movers& movers, int id);
    static Ref<DollControl> DollOf(const Mover& mover) { return mover ? mover->PlayerDoll() : nullptr; }
    static Ref<GameObject> ModelOf(const Mover& mover);
    static Ref<engine::NavMeshAgent> AgentOf(const Mover& mover);
    static void ShowModel(const Mover& mover, bool shown);

    /// Takes the function by value, as the script may replace it during the call.
    template <class... Args>
    void Tell(engine::LuaFunction function, const Args&... args) const {
        function.TryCall(m_ClickObjCallbackSelf, args...);
    }

    // The scene and its life.
    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override { RemoveRecognizers(); }
    void OnFrame() override;
    void OnDestroy() override;
    void GameTownInit();
    Ref<Transform> FindSceneObj(const std::string& name) const;
    /// The origin for a point that the scene lacks.
    Vector3 PositionOf(const std::string& name) const;
    void PlayAllSoundInConfig();
    void StopAllSoundInConfig();

    // Population.
    DollControl::LoadDone LoadReporter(int id, LoadModelType type, bool needsShadow = false);
    void OnModelLoaded(DollControl& doll, int id, LoadModelType type, bool needsShadow);
    Mover AddMover(DollControl& doll, int id) const;
    void HookOwnPlayer(PlayerMoveController& mover);
    void StartDestinationCheck();
    void CheckDestination();
    Vector3 RandomPetPoint(Vector3 center, Vector3 direction) const;
    void GotoRandomTarget(const Mover& mover) const;
    void RemoveOwnDoll(bool removePet);
    void RemoveWalker(Movers& movers, int id, bool bubblesLinger);

    // Orders.
    bool OnePlayerGotoObj(int iUserID, const Ref<GameObject>& target);
    void ResetPetTarget(int iUserID, bool bIsSetNull = false);
    void SetNameOf(PlayerMoveController& mover, const std::string& name) const;
    void SetHeadWordOf(const Mover& mover, const std::string& word, float hideTime, bool rotateSameCamera,
                       bool isNpc) const;
    void ShowOwnPlayer(bool shown);
    void CancelNpcAni(int iNpcID);

    // Touch input.
    void AddRecognizers();
    void RemoveRecognizers();
    void OnTap();
    void OnTouchPad();
    void OnTouchPadComplete();
    void OnPan();
    void ChangeCameraDistanceByOffset(float offset);
    void OnClickObjFunc(Hits hits);
    Click Classify(GameObject& object);
    Click ClickPlace(HeadLookCameraConfigObj& place);
    Click ClassifyDoll(const std::string& name) const;

    // The camera and the areas.
    void SetTarget(const Ref<GameObject>& node, const HeadLookCameraConfigPtr& config);
    void FollowOwnPlayer();
    void OnOwnPlayerStartMove();
    void OnOwnPlayerStopMove(const Ref<GameObject>& target);
    void OnAreaCrossed(const Ref<engine::Collider>& area, bool isInside);
    void SetAreaConfig(const HeadLookCameraConfigPtr& config, bool isInside);
    void SetAreaEffect(const AreaEffectConfigPtr& effect, bool isInside);
    void ForgetAreas();

    // Entering and leaving.
    bool IsSequencePlaying() const { return IsCameraAniPlay || m_IsLeaveHomeAniPlay || m_IsGoHomeAniPlay; }
    void SetCameraAniPlaying(bool isPlaying);
    void PlayCameraLeaveHomeAni();
    void StopCameraLeaveHomeAni();
    void OwnPlayerLeaveHomeAni();
    void OwnPlayerGoHomeAni();
    void WalkOwnPlayer(const std::string& from, float yaw, const std::string& to);
    void CheckCameraAni();
    void CheckLeaveHomeArrival();
    void AbandonSequence();

    static Ref<GameTownSceneControl> m_instance;
    static const engine::ClassState kClassState;

    // The scene.
    Ref<Transform> m_OwnHeroRoot;
    Ref<Transform> m_OtherHeroRoot;
    Ref<Transform> m_SceneObjsRoot;
    std::vector<Ref<GameObject>> m_CabHideSceneRoot;
    Ref<engine::Material> hologramMat;
    TownObjectTable m_Table;
    std::map<std::string, Ref<Transform>> m_SceneObjsDic;
    std::vector<Ref<HeadLookCameraConfigObj>> m_SoundPlayCfgObjList;

    // The scripts.
    engine::LuaTable m_ClickObjCallbackSelf;
    engine::LuaFunction m_ClickObjCallbackBegin;
    engine::LuaFunction m_ClickObjCallbackEnd;
    engine::LuaFunction m_StopMoveFuncCallback;
    engine::LuaFunction m_SyncOwnPlayerPosFuncCallback;
    engine::LuaFunction m_ActionDelayOverFuncCallback;
    engine::LuaFunction m_EnterArea;
    engine::LuaFunction m_ExitArea;
    engine::LuaFunction m_StayArea;
    engine::Action<int, LoadModelType> m_OnLoadModelOkFunc;
    engine::Action<Vector2> m_PanLeftCallback;

    // Population.
    Movers m_AllPlayerMoveCtrlDic;
    Movers m_PetMoveCtrlDic;
    Movers m_AllNpcMoveCtrlDic;
    int m_OwnPlayerID = 0;
    Mover m_OwnPlayerMoveCtrl;
    bool m_OwnPlayerNeedShadow = false;
    bool m_OwnPetNeedShadow = false;
    bool m_GameTownObjShowState = true;
    Vector3 m_vLastSyncTargetPos;
    GameBase::TimerPtr m_DestinationTimer;
    std::map<int, GameBase::TimerPtr> m_NpcAniTimers;

    // Touch input.
    std::shared_ptr<engine::TapRecognizer> m_TapRecognizer;
    std::shared_ptr<engine::PanRecognizer> m_PanRecognizer;
    std::shared_ptr<engine::TouchPadRecognizer> m_TouchPadRecognizer;
    float TapMaxDuration = 0.5F;
    float TapMaxDeltaMovement = 5;  // centimetres
    float m_fPanCheckMoveValue = 1;
    float m_fUIPenetrate_x = 0.4F;
    float m_fUIPenetrate_y = 0.8F;
    bool m_bCanChangeCameraDistance = false;
    bool m_BeginTouch = false;
    bool m_IsPan = false;
    Vector2 m_TouchPan_StartPos;
    Ref<engine::Camera> m_currentCam;
    Ref<GameBase::PoolCtrl> m_GroundEffect;

    // The camera and the areas.
    Ref<HeadLookCamera> m_SceneCamera;
    std::vector<HeadLookCameraConfigPtr> m_AreaConfigList;  // those the own player is in, highest level first
    std::set<AreaEffectConfigPtr> m_AreaEffectConfigList;   // of the areas that it is in
    std::set<AreaEffectConfigPtr> m_PlayingEffects;         // which trail those by their delays

    // Entering and leaving.
    Ref<engine::Animator> m_CameraMoveAnimator;
    Ref<engine::AnimatorController> m_RuntimeAnimatorController;
    engine::Action<> m_kPlayAniComplete;
    bool TryCameraAniPlay = false;  // an animation was asked for, and its state not yet seen
    bool IsCameraAniPlay = false;
    bool m_IsLeaveHomeAniPlay = false;
    bool m_IsGoHomeAniPlay = false;
};
