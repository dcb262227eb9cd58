/*
 * Fills the hooks by which the bundle layer finds pool roots and sets up actors, the characters
 * test for clicks on a fishing spot, and the UI shows its 3D canvas.
 */
#include "app/character_wiring.h"

#include "core/bundles/bundle_hooks.h"
#include "core/ui/ui_hooks.h"
#include "world/characters/actors/orvo_actor_ctrl.h"
#include "world/characters/persistent_roots.h"
#include "world/scenes/bubbles/bubble_info.h"
#include "world/scenes/town/game_town_scene_control.h"

namespace {

Ref<GameObject> GetPoolRoot(PoolRootType type) {
    PersistentRoots& roots = PersistentRoots::Get();
    // Every type other than ACTOR falls to the skill root, including one added to the enum later.
    return type == PoolRootType::ACTOR ? roots.GetActorRoot() : roots.GetSkillRoot();
}

}  // namespace

void WireCharacters() {
    BundleHooks& bundles = Single<BundleHooks>();
    bundles.getPoolRoot = GetPoolRoot;
    bundles.setUpActor = OrvoActorCtrl::SetUp;
    Single<CharacterHooks>().isFishingSpotClicked = GameTownSceneControl::IsFishingSpotClicked;
    UIHooks::Get().ShowCanvas3D = [] { BubbleInfo::SetUICanvas3DObjShow(true); };
}
