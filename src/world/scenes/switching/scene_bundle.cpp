/*
 * Keeps a list of shared scene loaders without duplicates and passes each operation on to them.
 * Loaders are compared by pointer, so two bundles that hold the same loader act on the same scene.
 * Calls that can wake scripts walk a copy of the list.
 */
#include "world/scenes/switching/scene_bundle.h"

#include <algorithm>

void SceneBundle::Add(const SceneLoaderPtr& loader) {
    if (!Contains(loader)) m_kLoaders.push_back(loader);
}

void SceneBundle::Add(const SceneBundle& other) {
    for (const SceneLoaderPtr& loader : other.m_kLoaders) Add(loader);
}

bool SceneBundle::Contains(const SceneLoaderPtr& loader) const {
    return std::ranges::find(m_kLoaders, loader) != m_kLoaders.end();
}

SceneLoaderPtr SceneBundle::FindLoader(std::string_view sceneName) const {
    const auto found = std::ranges::find(m_kLoaders, sceneName, &SceneLoader::SceneName);
    return found == m_kLoaders.end() ? nullptr : *found;
}

bool SceneBundle::IsLoaded() const {
    return std::ranges::all_of(m_kLoaders, &SceneLoader::IsLoaded);
}

float SceneBundle::GetLoadProgress() const {
    // Avoids 0 / 0. Otherwise the result is the plain mean: loaders at 1, 0.5 and 0 give 0.5.
    if (m_kLoaders.empty()) return 1;
    float sum = 0;
    for (const SceneLoaderPtr& loader : m_kLoaders) sum += loader->GetLoadProgress();
    return sum / static_cast<float>(m_kLoaders.size());
}

Routine SceneBundle::Load() const {
    // Lives in the routine across each wait, so a change of the set neither upsets the loop nor
    // frees a loader in use.
    const std::vector<SceneLoaderPtr> loaders = GetLoaders();
    for (const SceneLoaderPtr& loader : loaders) {
        if (!loader->IsLoaded()) co_await loader->Load();
    }
}

void SceneBundle::Unload() const {
    for (const SceneLoaderPtr& loader : GetLoaders()) loader->Unload();
}

void SceneBundle::SetVisible(bool visible) const {
    for (const SceneLoaderPtr& loader : GetLoaders()) loader->SetVisible(visible);
}

void SceneBundle::MakeActive() const {
    if (m_kLoaders.empty()) return;
    (MainScene ? MainScene : m_kLoaders.front())->MakeActive();
}
