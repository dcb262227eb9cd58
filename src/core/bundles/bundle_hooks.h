#pragma once

#include <functional>
#include <string>

#include "core/pools/game_object_pool.h"

/// What a pool's objects hang under: the battle's actor root for `ACTOR`, its skill root otherwise.
enum class PoolRootType { ACTOR, SKILL, OTHER };

inline EnumNames NamesOf(PoolRootType) {
    return {{"ACTOR", PoolRootType::ACTOR}, {"SKILL", PoolRootType::SKILL}, {"OTHER", PoolRootType::OTHER}};
}

/// What the bundle layer needs from the parts of the client that are built on it. A `Single` that the application
/// fills; the bundle layer works with any of them left empty.
struct BundleHooks {
    /// Shows a unique OK box, whose OK closes it and calls `onOk`. It is called every frame until then.
    std::function<void(const std::string& text, std::function<void()> onOk)> showRetryBox;
    /// The web configuration's config type.
    std::function<std::string()> getConfigType;
    /// Whether the device's memory level is the high one.
    std::function<bool()> hasHighMemory;
    /// Whether a scene switch with the full memory clean-up is under way.
    std::function<bool()> isCleaningUp;

    std::function<Ref<GameObject>(PoolRootType)> getPoolRoot;
    /// Lets the object's timeline player, if it has one, create its effect pools.
    std::function<void(GameObject&)> preloadTimeline;
    /// Finds or adds the actor controller, lets it release to the pool, and initialises it.
    std::function<Ref<Component>(GameObject&, const GameBase::PoolPtr& pool, int formationID, int forceID)> setUpActor;
};
