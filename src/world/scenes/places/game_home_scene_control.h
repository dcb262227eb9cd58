#pragma once

#include "world/characters/movement/player_move_controller.h"
#include "world/scenes/bases/scene_doll_base.h"
#include "world/scenes/bases/scene_taps.h"

/// The controller of the player's home. It shows the player alone, reports taps on the furniture, and walks the player
/// to the objects that the scripts name.
class GameHomeSceneControl : public SceneDollBase {
public:
    static void Describe(Fields<GameHomeSceneControl>& fields);
    static Ref<GameHomeSceneControl> GetInst() { return m_instance; }

    /// Replaces the player, who starts at the heroes' root: the name and the position count for nothing.
    void CreateHomePlayer(const std::string& modelName, int modelScale, int userId, const std::string& name,
                          Vector3 bornPos);
    /// Removes the player.
    void ReleaseObj();
    /// Makes the player the only shadow caster.
    void ResetModelShadowCaster();
    /// Switches the furniture's colliders, the bubbles and, if asked, the player's model.
    void SetCanHideObjShowState(bool show, bool includePlayer);

    /// Without a player these two do nothing.
    void PlayerGoto(const Ref<GameObject>& target);
    void SetStopDistance(float distance);
    /// `function(self, target)` is called when the player has arrived at an object.
    void SetClickObjCallbackLuaFunc(engine::LuaTable self, engine::LuaFunction function);

    /// Reports the first hit, which for a tap is the nearest.
    void OnClickObjFunc(const std::vector<engine::RaycastHit>& hits);
    void AddExcludeOnUIModuleList(const std::string& moduleName);

    engine::Action<const engine::LuaValue&> GetClickObjFun;
    std::optional<std::string> ClickObjParam;

private:
    void OnCreate() override { m_instance = this; }
    void OnEnabled() override;
    void OnDisabled() override;

    /// None while it loads.
    Ref<GameObject> PlayerModel() const;
    void OnModelLoaded(const Ref<DollControl>& doll);
    void OnStopMove(const Ref<GameObject>& target) const;
    void OnTap();

    static Ref<GameHomeSceneControl> m_instance;
    static const engine::ClassState kClassState;

    Ref<Transform> m_OwnHeroRoot;
    Ref<Transform> m_SceneObjsRoot;  // the furniture is below its first child
    Ref<PlayerMoveController> m_OwnPlayerMoveCtrl;
    engine::LuaTable m_ClickObjCallbackSelf;
    engine::LuaFunction m_StopMoveFuncCallback;

    float TapMaxDuration = 0.5F;
    float TapMaxDeltaMovement = 5;  // centimetres
    std::shared_ptr<engine::TapRecognizer> m_TapRecognizer;
    Ref<engine::Camera> m_currentCam;
};
