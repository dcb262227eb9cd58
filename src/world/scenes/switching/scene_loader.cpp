#include "world/scenes/switching/scene_loader.h"

#include "core/app_const.h"
#include "core/bundles/asset_bundle_module.h"
#include "platform/assets/resources.h"

using namespace engine;

namespace {

/// A scene may carry these to run alone, but the client has its own.
bool IsClientRoot(const GameObject& root) {
    return root.GetName() == "UICanvas" || root.GetName() == "GameManager";
}

void ReleaseBundle(const std::string& sceneName) {
    if (const auto bundles = AssetBundleModule::GetInst()) bundles->ReleaseResource(sceneName, "", false);
}

/// A load cannot be stopped, and needs its bundle to the end. Without one this is over at once.
Routine Discard(std::shared_ptr<SceneLoad> load, std::string sceneName, bool holdsBundle) {
    if (load) {
        co_await WaitUntil([&] { return load->IsDone(); });
        DestroyImmediate(load->scene);
    }
    if (holdsBundle) ReleaseBundle(sceneName);
}

}  // namespace

Routine SceneLoader::Load() {
    LoadProgress = 0;
    const bool needsBundle = OrvoFramework::AppConst::SceneBundleMode && !Resources::HasScene(SceneName);
    if (needsBundle && !isAssetbundleScene) co_await OpenBundle();

    const std::shared_ptr<SceneLoad> load = Scenes().LoadSceneAsync(SceneName, LoadSceneMode::Additive);
    m_kLoadAsynOp = load;
    co_await NextFrame();
    LoadProgress = load->GetProgress();
    co_await WaitUntil([&] { return load->IsDone(); });

    m_kLoadAsynOp = nullptr;
    LoadProgress = 1;
    if (load->scene) Adopt(load->scene);
}

Routine SceneLoader::OpenBundle() {
    AssetBundleModule::GetInst()->LoadSceneAsync(SceneName, [loader = weak_from_this(), name = SceneName] {
        if (const SceneLoaderPtr waiting = loader.lock()) {
            waiting->isAssetbundleScene = true;
        } else {
            ReleaseBundle(name);
        }
    });
    co_await WaitUntil([this] { return isAssetbundleScene; });
}

void SceneLoader::Adopt(const Ref<Scene>& scene) {
    for (const Ref<GameObject>& root : scene->GetRootGameObjects()) {
        if (root && IsClientRoot(*root)) DestroyImmediate(root);
    }
    m_Scene = scene;
    m_Roots = scene->GetRootGameObjects();
    SetVisible(false);
}

void SceneLoader::Unload() {
    LoadProgress = 0;
    m_Roots.clear();
    DestroyImmediate(std::exchange(m_Scene, nullptr));
    const bool holdsBundle = std::exchange(isAssetbundleScene, false);
    StartDetachedRoutine(Discard(std::exchange(m_kLoadAsynOp, nullptr), SceneName, holdsBundle));
}

void SceneLoader::SetVisible(bool visible) const {
    for (const Ref<GameObject>& root : std::vector(m_Roots)) {
        if (root) root->SetActive(visible);
    }
}

void SceneLoader::MakeActive() const {
    if (m_Scene) Scenes().SetActiveScene(*m_Scene);
}

Ref<GameObject> SceneLoader::Find(std::string_view path) const {
    if (path.starts_with('/')) path.remove_prefix(1);
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const auto root =
        std::ranges::find_if(m_Roots, [&](const auto& object) { return object && object->GetName() == rootName; });
    if (root == m_Roots.end()) return nullptr;
    if (slash == std::string_view::npos) return *root;

    if (const Ref<Transform> child = (*root)->transform().Find(path.substr(slash + 1))) return &child->gameObject();
    Log::Error("[SceneSchedulerNative.Find]no this gameObject:{0}", path);
    return nullptr;
}
