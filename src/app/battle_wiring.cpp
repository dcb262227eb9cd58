/*
 * Gives the pools, bundle layer and characters access to battle state, effects and timelines
 * through small lambdas that do their work only when the hook is called.
 */
#include "app/battle_wiring.h"

#include "core/bundles/bundle_hooks.h"
#include "presentation/battle/orvo_battle_engine.h"
#include "presentation/timeline/orvo_cmt_time_line_ctrl.h"
#include "world/characters/character_hooks.h"

void WireBattle() {
    // The flag is read at each call; storing its value here would freeze it at what it was during
    // wiring.
    GameBase::PoolCtrl::IsBattlePaused = [] { return OrvoBattleEngine::IsPause; };
    Single<BundleHooks>().preloadTimeline = [](GameObject& object) {
        // Objects without a timeline are passed over, so any pooled object may be given.
        if (const auto timeline = object.GetComponent<OrvoCmtTimeLineCtrl>()) timeline->PreloadSync();
    };

    CharacterHooks& characters = Single<CharacterHooks>();
    characters.createEffect = [](const std::string& name, bool follow, float releaseTime) {
        return OrvoBattleEngine::CreateEffect(name, nullptr, follow, releaseTime);
    };
    characters.playTimeline = [](const std::string& name, GameObject& model) {
        return OrvoBattleEngine::PlayTimeLine(name, model, model, PlayTimeLineMode::DUNGEON_MODE);
    };
    characters.stopTimeline = [](Component& timeline, bool force) {
        // The component must be an OrvoCmtTimeLineCtrl; the reference cast throws std::bad_cast
        // for any other.
        dynamic_cast<OrvoCmtTimeLineCtrl&>(timeline).Stop(force);
    };
}
