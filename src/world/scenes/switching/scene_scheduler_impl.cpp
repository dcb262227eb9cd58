/*
 * Runs the switches between aliases, each a bundle of scenes whose loaders are shared through
 * m_kSceneLoaders. Goto checks a request, collects the loading set and starts Switch, which puts
 * up a loading screen if needed, hides and loads the set, polls the script's contributor, frees
 * memory if due, and ends in ShowTarget and Finish, or in GiveUp if a target scene did not load.
 * m_bIsBusy admits one switch at a time. Script calls can run ClearScene in the middle of a
 * switch, so Switch and Finish compare m_ClearCount after them and leave the state alone if it
 * moved.
 */
#include "world/scenes/switching/scene_scheduler_impl.h"

#include "core/bundles/asset_bundle_module.h"
#include "core/lua/lua_manager.h"
#include "platform/assets/resources.h"
#include "world/scenes/switching/loading_manager.h"

using namespace engine;

namespace {

/// Is the active scene while there is no other.
constexpr const char* TEMP_SCENENAME = "_TEMPSCENE_";
constexpr float kCleanUpInterval = 600;
/// After this many polls the contributor's share counts as half done.
constexpr float kHalfwayPolls = 30;

bool AreBundlesLoading() {
    const auto bundles = AssetBundleModule::GetInst();
    return bundles && bundles->IsLoadingAB();
}

void UnloadReleasedBundles() {
    const auto bundles = AssetBundleModule::GetInst();
    if (!bundles) return;
    bundles->ReleaseDependenceOnChangeScene();
    bundles->CheckDelayRemoveAB();
}

void FreeMemory() {
    Log::Info("[Goto]gc start");
    if (const auto lua = OrvoFramework::LuaManager::GetInst()) lua->LuaGC();
    Resources::UnloadUnused();
    Log::Info("[Goto]gcc end");
}

}  // namespace

// Points into a vector, so the result must not be kept over an AddScene that may add an alias.
SceneBundle* SceneSchedulerImpl::FindBundle(int alias) {
    const auto found = std::ranges::find(m_kSceneBundles, alias, &std::pair<int, SceneBundle>::first);
    return found == m_kSceneBundles.end() ? nullptr : &found->second;
}

void SceneSchedulerImpl::AddScene(int alias, const std::string& sceneName) {
    if (alias == kNoAlias || sceneName.empty()) {
        Log::Error("[SceneLoad] Invalid argument to add scene. alias={0}, sceneName={1}", alias, sceneName);
        return;
    }
    if (!FindBundle(alias)) m_kSceneBundles.emplace_back(alias, SceneBundle());
    // The loader comes from the common set, so two aliases that name the same scene share it and
    // load it once.
    if (!m_kSceneLoaders.FindLoader(sceneName)) m_kSceneLoaders.Add(std::make_shared<SceneLoader>(sceneName));
    FindBundle(alias)->Add(m_kSceneLoaders.FindLoader(sceneName));
}

void SceneSchedulerImpl::SetMainScene(int alias, const std::string& sceneName) {
    SceneBundle* bundle = FindBundle(alias);
    if (!bundle) return;
    if (const SceneLoaderPtr loader = bundle->FindLoader(sceneName)) bundle->MainScene = loader;
}

void SceneSchedulerImpl::SetPreloadScene(int alias) {
    if (SceneBundle* bundle = FindBundle(alias)) bundle->NeedPreload = true;
}

void SceneSchedulerImpl::Goto(int alias, ScriptFunctions functions, float ratio) {
    // A refused request must not have its functions report another alias's switch.
    if (!m_bIsBusy || alias == m_LoadingAlias) {
        // Calling again with the alias under way replaces the functions and the ratio of the
        // running switch.
        m_Script = std::move(functions);
        m_fProgressContributorRatio = ratio;
    }
    if (!m_bIsBusy) m_Failure.clear();

    if (m_bIsBusy) {
        Log::Warning("[SceneLoad] Scene({0}) is loading... you can NOT go to the specified scene({1})",
                     m_sCurrSceneAlias, alias);
    } else if (alias == m_sCurrSceneAlias) {
        Log::Warning("[SceneLoad] Scene({0}) is the current scene.", alias);
    } else if (!FindBundle(alias)) {
        Log::Error("[SceneLoad] to-scene({0}) is undefined", alias);
        m_Failure = Format("no scene has the alias {0}", alias);
        m_Script = {};
    } else if (std::string failure = MissingSceneOf(alias); !failure.empty()) {
        m_Failure = std::move(failure);  // before any loading screen goes up
        m_Script = {};
    } else {
        m_bIsBusy = true;
        m_LoadingAlias = alias;
        m_kLoadingScene = CollectLoadingSet(alias);
        m_iProgressCount = 0;
        m_fProgressContributorValue = 0;
        // Settled now, as Switch clears m_bNeedGC before it frees memory.
        GCFlag = DecideCleanUp();
        m_Owner.StartRoutine(Switch(alias));
    }
}

SceneBundle SceneSchedulerImpl::CollectLoadingSet(int alias) {
    SceneBundle set;
    set.Add(*FindBundle(alias));
    // The current scenes are in the set so that Switch hides them. With A and B as the target and
    // B and C current, it holds A, B and C.
    if (const SceneBundle* current = FindBundle(m_sCurrSceneAlias)) set.Add(*current);
    for (const auto& [other, bundle] : m_kSceneBundles) {
        if (bundle.NeedPreload) set.Add(bundle);
    }
    return set;
}

bool SceneSchedulerImpl::DecideCleanUp() {
    if (GCMode == SceneSchedulerGCMode::ALWAYS) return ForceGC || m_bNeedGC;
    if (GCMode == SceneSchedulerGCMode::ON_CHANGE_SCENE) return m_bNeedGC;

    const float now = Time::GetRealtimeSinceStartup();
    // With the last cleanup at 100, a request at 700 is still turned down and one at 701 passes.
    // The stored time moves only when one passes.
    if (!m_bNeedGC || now <= m_fGCTime + kCleanUpInterval) return false;
    Log::Info("[SceneSchedulerGCMode.TIME_INTERVAL GC]{0},{1}", m_fGCTime, now);
    m_fGCTime = now;
    return true;
}

Routine SceneSchedulerImpl::Switch(int alias) {
    const int clearCount = m_ClearCount;
    const bool isSceneCached = m_kLoadingScene.IsLoaded();
    const bool isContributorCached = IsContributorDone();
    if (clearCount != m_ClearCount) co_return;

    InLoading = true;
    const auto screenType = isSceneCached && isContributorCached ? DisplayLoadingType::Fade : DisplayLoadingType::Scene;
    bool needLoading = (NeedLoading && (KeepLoading || !isSceneCached)) || AreBundlesLoading();
    if (needLoading) co_await LoadingManager::Start(screenType, FadeDuration);
    co_await WaitWhile(AreBundlesLoading);

    m_kLoadingScene.SetVisible(false);
    co_await m_kLoadingScene.Load();
    // Only the target counts; a preloaded scene of another alias that failed does not stop the
    // switch.
    if (std::string failure = FailedLoadOf(alias); !failure.empty()) {
        GiveUp(std::move(failure), screenType, needLoading);
        co_return;
    }
    // Called once the target's scenes are loaded but still hidden. If it clears the scenes, the
    // changed count keeps the contributor from being polled.
    LuaFunction(m_Script.m_luaLoadStartCallback).TryCall();
    if (GCFlag) UnloadReleasedBundles();
    if (!isContributorCached && clearCount == m_ClearCount) co_await PollContributor();
    if (clearCount != m_ClearCount) co_return;

    if (m_bNeedGC) {
        co_await NextFrame();
        m_bNeedGC = false;
    }
    co_await WaitWhile(AreBundlesLoading);
    if (GCFlag) FreeMemory();

    // Puts a screen up only if this switch has none yet, and notes it so that Complete is started
    // below.
    if (AreBundlesLoading() && !std::exchange(needLoading, true)) {
        co_await LoadingManager::Start(screenType, FadeDuration);
    }
    while (AreBundlesLoading()) {
        CountPoll();
        co_await NextFrame();
    }

    ShowTarget(alias);
    if (needLoading) m_Owner.StartRoutine(LoadingManager::Complete(screenType, FadeDuration));
    if (clearCount == m_ClearCount) Finish(alias);
}

Routine SceneSchedulerImpl::PollContributor() {
    while (true) {
        CountPoll();
        if (IsContributorDone()) co_return;
        co_await NextFrame();
    }
}

void SceneSchedulerImpl::CountPoll() {
    ++m_iProgressCount;
    // Climbs ever more slowly: 1 poll gives about 0.03, 30 give 0.5 and 90 give 0.75.
    m_fProgressContributorValue = 1 - kHalfwayPolls / (static_cast<float>(m_iProgressCount) + kHalfwayPolls);
}

bool SceneSchedulerImpl::IsContributorDone() const {
    // A copy, since the function may lead to ClearScene, which resets m_Script while the call
    // runs.
    const LuaFunction contributor = m_Script.m_luaLoadProgressContributor;
    bool isDone = true;  // also when it fails, or the switch would never end
    if (!contributor) return isDone;
    RunGuarded("progress contributor", [&] {
        const LuaValues results = contributor.Call("");
        isDone = !results.empty() && results.front().IsTruthy();
    });
    return isDone;
}

void SceneSchedulerImpl::ShowTarget(int alias) {
    // GiveUp passes kNoAlias when no scene was shown before; then the temporary scene, if there is
    // one, stays as well.
    if (!FindBundle(alias)) return;
    const SceneBundle target = *FindBundle(alias);
    for (const SceneLoaderPtr& loader : m_kLoadingScene.GetLoaders()) {
        if (!target.Contains(loader)) loader->SetVisible(false);
    }
    target.SetVisible(true);
    target.MakeActive();
    if (std::exchange(hasTempSceneForClear, false)) Scenes().UnloadScene(TEMP_SCENENAME);
}

std::string SceneSchedulerImpl::MissingSceneOf(int alias) {
    const SceneBundle* target = FindBundle(alias);
    if (!target) return {};
    for (const SceneLoaderPtr& loader : target->GetLoaders()) {
        if (!loader->IsLoaded() && !loader->CanLoad()) return loader->GetFailure();
    }
    return {};
}

std::string SceneSchedulerImpl::FailedLoadOf(int alias) {
    const SceneBundle* target = FindBundle(alias);
    if (!target) return {};
    for (const SceneLoaderPtr& loader : target->GetLoaders()) {
        if (loader->IsLoaded()) continue;
        const std::string& failure = loader->GetFailure();
        // The caller reads an empty string as success, so a loader that is not loaded but gives no
        // reason still needs a text.
        return failure.empty() ? Format("the scene {0} did not load", loader->SceneName) : failure;
    }
    return {};
}

void SceneSchedulerImpl::GiveUp(std::string failure, DisplayLoadingType screenType, bool isScreenUp) {
    ShowTarget(m_sCurrSceneAlias);  // the switch hid every scene that it had loaded
    if (isScreenUp) m_Owner.StartRoutine(LoadingManager::Complete(screenType, FadeDuration));
    InLoading = false;
    GCFlag = false;
    m_bIsBusy = false;
    m_LoadingAlias = kNoAlias;
    m_Script = {};
    m_Failure = std::move(failure);
}

void SceneSchedulerImpl::Finish(int alias) {
    InLoading = false;
    GCFlag = false;
    const int clearCount = m_ClearCount;
    // The switch still counts as busy here, so a Goto from this callback starts nothing.
    LuaFunction(m_Script.m_luaLoadCompleteCallback).TryCall();
    // ClearScene has already reset the state, and a Goto after it may have begun a new switch,
    // which the lines below would wipe out.
    if (clearCount != m_ClearCount) return;

    m_bIsBusy = false;
    m_sCurrSceneAlias = alias;
    m_Script = {};
}

float SceneSchedulerImpl::GetLoadProgress() const {
    // The ratio is the contributor's weight: scenes at 0.8, the contributor at 0.5 and a ratio of
    // 0.25 give 0.725. The ratio is not clamped.
    return Mathf::LerpUnclamped(m_kLoadingScene.GetLoadProgress(), m_fProgressContributorValue,
                                m_fProgressContributorRatio);
}

void SceneSchedulerImpl::ClearScene() {
    ++m_ClearCount;
    hasTempSceneForClear = true;
    // The empty scene becomes active before the others go, so that there is an active one
    // throughout.
    ActivateEmptyScene(TEMP_SCENENAME);
    m_Owner.StopAllRoutines();
    // The loaders leave the member before they unload, so a script that runs meanwhile finds an
    // empty set.
    std::exchange(m_kSceneLoaders, {}).Unload();
    LoadingManager::Abort();

    m_kSceneBundles.clear();
    m_kLoadingScene = {};
    m_Script = {};
    m_sCurrSceneAlias = kNoAlias;
    m_bIsBusy = false;
    InLoading = false;
    GCFlag = false;
}

void SceneSchedulerImpl::ClearScene(int alias) {
    // Touches the scenes only: the alias stays defined, and other aliases lose the scenes that
    // they share with it.
    if (const SceneBundle* bundle = FindBundle(alias)) bundle->Unload();
}

Ref<GameObject> SceneSchedulerImpl::Find(std::string_view path) const {
    for (const SceneLoaderPtr& loader : m_kSceneLoaders.GetLoaders()) {
        if (const Ref<GameObject> found = loader->Find(path)) return found;
    }
    return nullptr;
}
