/*
 * Keeps the list of loaded scenes and replaces or extends it on a load. Both ways of loading first
 * Read the roots, then Activate them, so a failed read leaves the loaded scenes alone; the
 * asynchronous one spreads these steps over frames in a detached routine. Two more scenes, for
 * kept objects and for templates, stay outside the list, which is why loads and unloads pass them
 * by. Destroying a scene comes back through Forget, which takes it off the list.
 */
#include "platform/scene/scene_manager.h"

#include <algorithm>

#include "platform/base/error.h"
#include "platform/base/single.h"
#include "platform/scene/routines/waits.h"
#include "platform/scene/transform.h"

namespace engine {
namespace {

constexpr float kProgressWhenRead = 0.9F;

// A hook that makes an object whenever one is destroyed must not keep the shutdown going for ever.
constexpr int kMostShutdownRounds = 8;

}  // namespace

SceneManager& Scenes() {
    return Single<SceneManager>();
}

SceneManager::SceneManager() : m_Kept(new Scene("Kept", true)), m_Templates(new Scene("Templates", false)) {}

SceneManager::~SceneManager() {
    DestroyAll();
    // Scene::Dispose returns early for these two, because Forget does not find them in the list,
    // so they are buried here.
    m_Kept->Bury();
    m_Templates->Bury();
}

Scene& SceneManager::GetActiveScene() {
    // The active scene is chosen lazily: after the active one is unloaded, the next call takes the
    // oldest loaded scene or makes an empty one. ActiveSceneChanged does not fire for this choice.
    if (!m_Active) m_Active = m_Scenes.empty() ? CreateScene("Untitled") : m_Scenes.front();
    return *m_Active;
}

void SceneManager::SetActiveScene(Scene& scene) {
    if (std::ranges::find(m_Scenes, Ref(&scene)) == m_Scenes.end()) {
        throw Error("scene \"{0}\" is not loaded and cannot be the active one", scene.GetName());
    }
    if (m_Active == &scene) return;
    m_Active = scene;
    ActiveSceneChanged.Fire(scene);
}

std::vector<Ref<Scene>> SceneManager::GetScenes() const {
    return m_Scenes;
}

Ref<Scene> SceneManager::GetSceneByName(std::string_view name) const {
    const auto found = std::ranges::find(m_Scenes, name, [](const Ref<Scene>& scene) { return scene->GetName(); });
    return found == m_Scenes.end() ? nullptr : *found;
}

Ref<Scene> SceneManager::CreateScene(std::string name) {
    return m_Scenes.emplace_back(new Scene(std::move(name), true));
}

std::optional<std::vector<Ref<GameObject>>> SceneManager::Read(const std::string& name) {
    if (!CanLoad(name)) {
        Log::Error("scene \"{0}\" is neither in the package nor in an open bundle", name);
        return std::nullopt;
    }
    // Stays without a value when ReadScene throws, which differs from an empty list, the valid
    // result for a scene without objects.
    std::optional<std::vector<Ref<GameObject>>> roots;
    RunGuarded(Format("scene \"{0}\"", name), [&] { roots = m_Source->ReadScene(name); });
    return roots;
}

Ref<Scene> SceneManager::Activate(const std::string& name, const std::vector<Ref<GameObject>>& roots,
                                  LoadSceneMode mode) {
    // Destroying a scene's objects can make new ones, and with them an untitled scene that has to go as well.
    for (int round = 0; mode == LoadSceneMode::Single && round < 2; ++round) {
        // GetScenes returns a copy, which is needed because each destroyed scene erases itself
        // from m_Scenes.
        for (const Ref<Scene>& old : GetScenes()) DestroyImmediate(old);
    }
    const Ref<Scene> scene = CreateScene(name);
    if (mode == LoadSceneMode::Single) SetActiveScene(*scene);
    // Handlers of ActiveSceneChanged, and then the hooks that Adopt runs, may unload this very
    // scene, so the handle is tested again before each use.
    if (scene) scene->Adopt(roots);
    if (scene) SceneLoaded.Fire(scene, mode);
    return scene;
}

Ref<Scene> SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    const auto roots = Read(name);
    return roots ? Activate(name, *roots, mode) : nullptr;
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(std::string name, LoadSceneMode mode) {
    auto load = std::make_shared<SceneLoad>();
    StartDetachedRoutine(RunLoad(load, std::move(name), mode));
    return load;
}

Routine SceneManager::RunLoad(std::shared_ptr<SceneLoad> load, std::string name, LoadSceneMode mode) {
    // A started routine runs at once up to its first wait. Without this one the scene would be
    // read inside LoadSceneAsync, before the caller has the handle with which to hold back
    // activation.
    co_await NextFrame();
    const auto roots = Read(name);
    if (roots) {
        load->SetProgress(kProgressWhenRead);
        // Leaves the progress of 0.9 visible for at least a frame, even when activation is allowed
        // already.
        co_await NextFrame();
        co_await WaitUntil([&] { return load->allowSceneActivation; });
        load->scene = Activate(name, *roots, mode);
    }
    // Reached after a failed read too, so that whoever waits is not left waiting. On success the
    // scene is set before this, and is there once the load counts as done.
    load->Finish();
}

bool SceneManager::UnloadScene(std::string_view name) {
    const Ref<Scene> scene = GetSceneByName(name);
    if (!scene) return false;
    DestroyImmediate(scene);
    return true;
}

bool SceneManager::Forget(Scene& scene) {
    if (m_Active == &scene) m_Active = nullptr;
    // The erased count also tells Dispose whether to go on, so a second destruction of the same
    // scene, begun from a hook, stops there.
    return std::erase(m_Scenes, Ref(&scene)) > 0;
}

void SceneManager::KeepAcrossScenes(GameObject& object) {
    if (!object.IsTemplate()) m_Kept->Adopt({object.transform().GetRoot().gameObject()});
}

std::vector<Ref<GameObject>> SceneManager::GetAllRoots() const {
    std::vector<Ref<Scene>> scenes = m_Scenes;
    if (m_Kept) scenes.push_back(m_Kept);
    std::vector<Ref<GameObject>> roots;
    for (const Ref<Scene>& scene : scenes) {
        for (const Transform* root : scene->m_Roots) roots.push_back(root->gameObject());
    }
    return roots;
}

void SceneManager::DestroyAll() {
    const auto empty = [](const Scene& scene) {
        const std::vector<Ref<GameObject>> roots = scene.GetRootGameObjects();
        // Works on a snapshot, since destroying a root changes the scene's own list, and goes from
        // the last root to the first.
        std::for_each(roots.rbegin(), roots.rend(), DestroyImmediate);
    };
    for (int round = 0; round < kMostShutdownRounds; ++round) {
        for (const Ref<Scene>& scene : GetScenes()) DestroyImmediate(scene);
        empty(*m_Kept);
    }
    // Emptied once and last, so that hooks running in the rounds above still find the templates.
    empty(*m_Templates);
}

}  // namespace engine
