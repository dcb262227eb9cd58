/*
 * Brings one scene in, in bundle mode first opening its bundle if the package lacks the scene, and
 * takes it out again. Load asks CanLoad, waits for OpenBundle, then for the additive load, and
 * hands the result to Adopt, which leaves it hidden. While isAssetbundleScene is set this loader
 * owes one ReleaseBundle, so whoever clears the flag must see to the release. Unload may come in
 * the middle of a load, and leaves what is under way to Discard.
 */
#include "world/scenes/switching/scene_loader.h"

#include "core/app_const.h"
#include "core/bundles/asset_bundle_module.h"
#include "platform/assets/bundle_names.h"
#include "platform/assets/resources.h"
#include "platform/base/strings.h"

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

bool SceneLoader::NeedsBundle() const {
    return OrvoFramework::AppConst::SceneBundleMode && !Resources::HasScene(SceneName);
}

// Clears the last failure first, so the result speaks for this call alone. A scene that needs no
// bundle passes here without a look at the package; Load asks the scene manager about it later.
bool SceneLoader::CanLoad() {
    m_Failure.clear();
    if (!NeedsBundle() || isAssetbundleScene) return true;
    const auto bundles = AssetBundleModule::GetInst();
    if (!bundles) {
        Fail(Format("the scene {0} did not load, as the bundles are not open yet", SceneName));
    } else if (!bundles->HasSceneBundle(SceneName)) {
        Fail(Format("there is no scene {0}", SceneName),
             Format("there is no bundle {0}, and a scene loads from the bundle of its own name, as "
                    "bundles/{1}/{1}.scene.json does",
                    BundleName(), SceneName));
    }
    return m_Failure.empty();
}

Routine SceneLoader::Load() {
    LoadProgress = 0;
    if (!CanLoad()) co_return;
    if (NeedsBundle() && !isAssetbundleScene) co_await OpenBundle();
    // The flag is the only sign that OpenBundle succeeded, so the same test after the wait means
    // failure.
    if (NeedsBundle() && !isAssetbundleScene) {
        Fail(Format("the scene {0} did not load, as its bundle {1} did not open", SceneName, BundleName()));
        co_return;
    }
    if (!Scenes().CanLoad(SceneName)) {
        Fail(Format("there is no scene {0}", SceneName),
             NeedsBundle() ? Format("its bundle {0} holds no scene of that name", BundleName())
                           : std::string("the package holds no scene of that name"));
        // No scene will use the bundle now. Clearing the flag along with the release keeps a later
        // Unload from releasing it twice.
        if (std::exchange(isAssetbundleScene, false)) ReleaseBundle(SceneName);
        co_return;
    }

    // The local pointer keeps the load alive through the waits, as Unload may take the member
    // away.
    const std::shared_ptr<SceneLoad> load = Scenes().LoadSceneAsync(SceneName, LoadSceneMode::Additive);
    m_kLoadAsynOp = load;
    co_await NextFrame();
    LoadProgress = load->GetProgress();
    co_await WaitUntil([&] { return load->IsDone(); });

    m_kLoadAsynOp = nullptr;
    LoadProgress = 1;
    if (load->scene) {
        Adopt(load->scene);
    } else {
        Fail(Format("the scene {0} could not be read", SceneName));
    }
}

std::string SceneLoader::BundleName() const {
    const auto bundles = AssetBundleModule::GetInst();
    return bundles ? bundles->SceneBundleOf(SceneName) : BundleNames::Full(ToLower(SceneName));
}

// A bundle that does not open never answers, so the wait ends too once its open is no longer under way.
Routine SceneLoader::OpenBundle() {
    const auto bundles = AssetBundleModule::GetInst();
    // Holds the loader weakly, so a late answer does not keep it alive. If it is gone, nobody is
    // left to hold the bundle, which goes back under the captured name.
    bundles->LoadSceneAsync(SceneName, [loader = weak_from_this(), name = SceneName] {
        if (const SceneLoaderPtr waiting = loader.lock()) {
            waiting->isAssetbundleScene = true;
        } else {
            ReleaseBundle(name);
        }
    });
    co_await WaitUntil([&] { return isAssetbundleScene || !bundles || !bundles->IsLoadingScene(SceneName); });
}

void SceneLoader::Fail(std::string failure, std::string_view cause) {
    m_Failure = std::move(failure);
    Log::Warning("[SceneLoad] {0}{1}{2}", m_Failure, cause.empty() ? "" : ": ", cause);
}

void SceneLoader::Adopt(const Ref<Scene>& scene) {
    // These go at once, before the roots are read again below, so that m_Roots does not hold them.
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
    // The routine gets its own copies of all it needs, so it can finish after this loader is gone.
    StartDetachedRoutine(Discard(std::exchange(m_kLoadAsynOp, nullptr), SceneName, holdsBundle));
}

void SceneLoader::SetVisible(bool visible) const {
    // A copy, since a script woken by SetActive may lead to Unload, which clears m_Roots.
    for (const Ref<GameObject>& root : std::vector(m_Roots)) {
        if (root) root->SetActive(visible);
    }
}

void SceneLoader::MakeActive() const {
    if (m_Scene) Scenes().SetActiveScene(*m_Scene);
}

// For "/Town/Statue/Head" the root is "Town" and the rest, "Statue/Head", is sought below it;
// "Town" alone gives the root itself. An unknown root returns null without a log, since the
// scheduler asks one scene after another.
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
