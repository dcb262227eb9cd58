#pragma once

#include "world/scenes/switching/scene_loader.h"

/// A set of scenes, in the order they were added.
class SceneBundle {
public:
    void Add(const SceneLoaderPtr& loader);
    void Add(const SceneBundle& other);
    bool Contains(const SceneLoaderPtr& loader) const;
    /// Null when the set has no such scene.
    SceneLoaderPtr FindLoader(std::string_view sceneName) const;
    /// A copy, since scripts may change the set while a scene wakes.
    std::vector<SceneLoaderPtr> GetLoaders() const { return m_kLoaders; }

    /// An empty set is loaded, with progress 1.
    bool IsLoaded() const;
    float GetLoadProgress() const;
    /// One after the other, those that are not loaded yet.
    Routine Load() const;
    void Unload() const;

    void SetVisible(bool visible) const;
    /// Makes the main scene, or else the first, the active one.
    void MakeActive() const;

    SceneLoaderPtr MainScene;
    bool NeedPreload = false;

private:
    std::vector<SceneLoaderPtr> m_kLoaders;
};
