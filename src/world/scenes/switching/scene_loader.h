#pragma once

#include "platform/scene/common.h"
#include "platform/scene/scene_manager.h"

/// One scene by name, shared by every alias that has it.
class SceneLoader : public std::enable_shared_from_this<SceneLoader> {
public:
    explicit SceneLoader(std::string sceneName) : SceneName(std::move(sceneName)) {}

    /// Adds the scene to those loaded, hidden. A scene that cannot be had stays unloaded, and says why in `Failure`.
    Routine Load();
    /// Why the last load gave no scene, said to the script that asked for it; empty after one that did.
    const std::string& GetFailure() const { return m_Failure; }
    /// Whether there is such a scene to load, in the package or in a bundle of its name. False is logged.
    bool CanLoad();
    /// Also withdraws a load under way.
    void Unload();

    bool IsLoaded() const { return static_cast<bool>(m_Scene); }
    float GetLoadProgress() const { return LoadProgress; }

    /// Switches the roots that the scene was loaded with.
    void SetVisible(bool visible) const;
    void MakeActive() const;
    /// By "Root/Child", with or without a leading "/".
    Ref<GameObject> Find(std::string_view path) const;

    const std::string SceneName;

private:
    bool NeedsBundle() const;
    std::string BundleName() const;
    Routine OpenBundle();
    void Adopt(const Ref<engine::Scene>& scene);
    /// Keeps what the script is told, and logs it with the cause.
    void Fail(std::string failure, std::string_view cause = {});

    std::shared_ptr<engine::SceneLoad> m_kLoadAsynOp;
    bool isAssetbundleScene = false;  // it holds the scene's bundle
    float LoadProgress = 0;
    Ref<engine::Scene> m_Scene;
    std::vector<Ref<GameObject>> m_Roots;
    std::string m_Failure;
};

using SceneLoaderPtr = std::shared_ptr<SceneLoader>;
