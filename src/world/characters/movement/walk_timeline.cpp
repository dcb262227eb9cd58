/*
 * Plays a timeline on a walking model through the character hooks, loading its pooled template at
 * the first start and keeping it until release. Later starts and the load's callback meet in
 * `Play`, which needs both the template and a walker. A stop during the load clears the walker, so
 * a late answer plays nothing.
 */
#include "world/characters/movement/walk_timeline.h"

#include "core/bundles/resource_manager.h"
#include "world/characters/character_hooks.h"

using OrvoFramework::ResourceManager;

void WalkTimeline::Start(GameObject& model, const std::string& timelineName) {
    if (!Single<CharacterHooks>().playTimeline) return;
    m_Walker = model;
    if (m_RequestedName.empty()) {
        Request(timelineName);
    } else {
        Play();
    }
}

void WalkTimeline::Request(const std::string& timelineName) {
    // The name also marks the load as requested, so it is set before the callback can run.
    m_RequestedName = timelineName;
    const auto onLoaded = [this](const GameBase::PoolPtr& pool) {
        m_Load.Finish();
        isLoadMoveCmt = pool != nullptr;
        Play();
    };
    m_Load.Start([&] { return ResourceManager::LoadPrefabAsyncAndCreatePool(timelineName, onLoaded); });
}

void WalkTimeline::Play() {
    if (!isLoadMoveCmt || !m_Walker || IsRunning()) return;
    m_WalkCMT = Single<CharacterHooks>().playTimeline(m_RequestedName, *m_Walker);
}

void WalkTimeline::Stop(bool force) {
    m_Walker = nullptr;
    const Ref<Component> timeline = std::exchange(m_WalkCMT, nullptr);
    const auto& stopTimeline = Single<CharacterHooks>().stopTimeline;
    if (timeline && stopTimeline) stopTimeline(*timeline, force);
}

void WalkTimeline::Release() {
    // The callback holds a pointer to this object and must be withdrawn before anything else.
    m_Load.Withdraw();
    Stop(false);
    isLoadMoveCmt = false;
    if (!m_RequestedName.empty()) ResourceManager::ReleaseResource(std::exchange(m_RequestedName, {}));
}
