#pragma once

#include "world/characters/movement/player_move_controller.h"
#include "world/scenes/bases/scene_doll_base.h"
#include "world/scenes/bases/scene_taps.h"

/// The controller of the guild grounds. It shows the members that the scripts name, lets them wander between
/// registered points, and reports taps and drags.
class GameGuildSceneControl : public SceneDollBase {
public:
    /// How far from a registered point a wanderer may end up.
    static constexpr float m_range = 3;

    static void Describe(Fields<GameGuildSceneControl>& fields);
    static Ref<GameGuildSceneControl> GetInst() { return m_instance; }

    /// Removes the shadows, the players and the timers.
    void Release();

    // Players. An unknown user id does nothing.

    /// Replaces the player of that id. The scale is in percent, the head offset in hundredths of a unit.
    void CreateOtherPlayer(const std::string& modelName, int modelScale, int userId, const std::string& name,
                           Vector3 bornPos, bool wanders, int headOffset, bool isMe);
    void RemoveOnePlayer(int userId);
    void RemoveAllPlayer();
    /// Whether a walk began.
    bool OnePlayerGoto(int userId, Vector3 target);
    void ModifyPlayerNickName(int userId, const std::string& name);
    void SetOnePlayerHeadWord(int userId, const std::string& word, float hideTime, bool faceCamera);

    // Wandering.

    /// An id keeps its first transform.
    void SetSceneObjPos(int sceneObjId, const Ref<Transform>& place);
    std::optional<Vector3> GetSceneObjPos(int sceneObjId) const;

    // Input.

    /// Reports the last hit, which for a tap is the farthest.
    void OnClickObjFunc(const std::vector<engine::RaycastHit>& hits);
    /// The callback gets the point where a drag began, at each of its moves.
    void SetPanLeftCallbackFunc(const engine::Action<Vector2>& callback) { m_PanLeftCallback = callback; }
    /// The lower left part of the screen, in fractions, where taps pass through the UI.
    void SetJoyStickUIPenetrateArea(float x, float y);
    void AddExcludeOnUIModuleList(const std::string& moduleName);

    engine::Action<const engine::LuaValue&> GetClickObjFun;
    std::optional<std::string> ClickObjParam;
    float PlayerMoveSpeed = 8;
    float PlayerMoveAcceleration = 100;
    float PlayerMoveAniSpeed = 1;  // scripts set it; nothing reads it
    bool IsCanJoyStickUntilAutoGoto = true;

private:
    void OnCreate() override { m_instance = this; }
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroy() override;

    Ref<PlayerMoveController> FindPlayer(int userId) const;
    void RemovePlayer(int userId, bool bubblesLinger);
    void StartWandering(const Ref<PlayerMoveController>& player);
    void GotoRandomTarget(PlayerMoveController& player) const;

    void OnTap();
    void OnTouchPad();

    static Ref<GameGuildSceneControl> m_instance;
    static const engine::ClassState kClassState;

    Ref<Transform> m_OtherHeroRoot;
    std::map<int, Ref<PlayerMoveController>> m_AllPlayerMoveCtrlDic;
    std::map<int, Ref<Transform>> m_SceneObjsDic;

    float TapMaxDuration = 0.5F;
    float TapMaxDeltaMovement = 5;   // centimetres
    float m_fPanCheckMoveValue = 1;  // pixels
    float m_fUIPenetrate_x = 0.4F;
    float m_fUIPenetrate_y = 0.8F;
    std::shared_ptr<engine::TapRecognizer> m_TapRecognizer;
    std::shared_ptr<engine::TouchPadRecognizer> m_TouchPadRecognizer;
    std::optional<Vector2> m_TouchPan_StartPos;  // none between touches
    engine::Action<Vector2> m_PanLeftCallback;
    Ref<engine::Camera> m_currentCam;
};
