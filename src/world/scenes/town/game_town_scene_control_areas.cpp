// How the camera and the areas' effects follow the own player through the town.
#include "world/scenes/town/environment/area_effect_config_obj.h"
#include "world/scenes/town/game_town_scene_control.h"

using namespace engine;

// Chooses what the camera looks at and with which config, and starts and stops the effects of the
// areas that the own player crosses. A config passed in wins; a null one falls back to the first
// entry of `m_AreaConfigList`, and to null when the player is in no area. Crossing a border
// updates that list and then follows the player again, while stopping at a place can hand the
// camera that place's config until the next move.
void GameTownSceneControl::SetTarget(const Ref<GameObject>& node, const HeadLookCameraConfigPtr& config) {
    if (!m_SceneCamera) return;
    const bool isInArea = !config && !m_AreaConfigList.empty();
    m_SceneCamera->SetTarget(node, isInArea ? m_AreaConfigList.front() : config, isInArea);
}

void GameTownSceneControl::FollowOwnPlayer() {
    if (m_OwnPlayerMoveCtrl) SetTarget(m_OwnPlayerMoveCtrl->gameObject(), nullptr);
}

void GameTownSceneControl::ResetCameraTarget() {
    if (m_AllPlayerMoveCtrlDic.contains(m_OwnPlayerID) && m_AreaConfigList.empty()) FollowOwnPlayer();
}

float GameTownSceneControl::GetHeadLookCameraYawAngle() const {
    return m_SceneCamera && m_SceneCamera->NowConfig() ? m_SceneCamera->NowConfig()->m_YawAngle : 0;
}

void GameTownSceneControl::CameraAniState(bool bIsOn) {
    if (m_SceneCamera) m_SceneCamera->CameraAniState(bIsOn);
}

void GameTownSceneControl::OnOwnPlayerStartMove() {
    // During an entering or leaving sequence the camera is left alone.
    if (!IsSequencePlaying()) FollowOwnPlayer();
}

void GameTownSceneControl::OnOwnPlayerStopMove(const Ref<GameObject>& target) {
    DeleteGroundEffect();
    // The tap marker is gone by now in any case, but scripts hear of a stop only outside a
    // sequence and with a target.
    if (IsSequencePlaying() || !target) return;
    const auto place = target->GetComponent<HeadLookCameraConfigObj>();
    if (place && place->m_IsSetConfigToTarget) SetTarget(target, place->m_Config);
    Tell(m_StopMoveFuncCallback, target);
}

void GameTownSceneControl::OnAreaCrossed(const Ref<Collider>& area, bool isInside) {
    Tell(isInside ? m_EnterArea : m_ExitArea, area);
    if (!area || !m_OwnPlayerMoveCtrl) return;  // the script has emptied the town

    if (const auto place = area->GetComponent<HeadLookCameraConfigObj>()) {
        // Leaves the whole method, so effects on the same collider are passed over as well.
        if (place->m_Config->m_HeadLookCameraType != HeadLookCameraType::Area) return;
        SetAreaConfig(place->m_Config, isInside);
    }
    if (const auto effects = area->GetComponent<AreaEffectConfigObj>()) {
        for (const AreaEffectConfigPtr& effect : effects->m_Configs) SetAreaEffect(effect, isInside);
    }
}

void GameTownSceneControl::SetAreaConfig(const HeadLookCameraConfigPtr& config, bool isInside) {
    if (!isInside) {
        std::erase(m_AreaConfigList, config);
    } else if (std::ranges::count(m_AreaConfigList, config) == 0) {
        m_AreaConfigList.push_back(config);
        // Highest level first, and equal levels stay in order of entry. Entering levels 1, 3 and 3
        // gives 3, 3, 1 with the earlier 3 in front; on leaving it, the other 3 takes over.
        std::ranges::stable_sort(m_AreaConfigList, std::greater(), &HeadLookCameraConfig::m_Level);
    }
    FollowOwnPlayer();
}

// The player may have crossed the border again by the time that a delay is over.
void GameTownSceneControl::SetAreaEffect(const AreaEffectConfigPtr& effect, bool isInside) {
    if (isInside) {
        m_AreaEffectConfigList.insert(effect);
        SetDelayTimeCallback(effect->m_StartDelayTime, [this, effect] {
            // With a start delay of 2 seconds, a player who leaves after 1 is no longer in the set
            // at 2, and the effect does not start.
            if (!m_AreaEffectConfigList.contains(effect)) return;
            m_PlayingEffects.insert(effect);
            effect->StartEffect();
        });
    } else {
        m_AreaEffectConfigList.erase(effect);
        SetDelayTimeCallback(effect->m_StopDelayTime, [this, effect] {
            if (m_AreaEffectConfigList.contains(effect)) return;
            m_PlayingEffects.erase(effect);
            effect->StopEffect();
        });
    }
}

void GameTownSceneControl::ForgetAreas() {
    m_AreaConfigList.clear();
    // Emptying this set also makes starts that are still waiting do nothing.
    m_AreaEffectConfigList.clear();
    // Effects whose stop delay is still running are in this set too, and end at once.
    for (const AreaEffectConfigPtr& effect : std::exchange(m_PlayingEffects, {})) effect->StopEffect();
}
