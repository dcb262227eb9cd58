#pragma once

#include "platform/script/handles.h"
#include "world/scenes/switching/loading_manager.h"
#include "world/scenes/switching/scene_bundle.h"

/// When a switch frees memory: when asked or forced, when asked, or when asked and not too often.
enum class SceneSchedulerGCMode { ALWAYS, ON_CHANGE_SCENE, TIME_INTERVAL };

/// The state and the switch routine behind `SceneSchedulerNative`, which describes the operations.
class SceneSchedulerImpl {
public:
    struct ScriptFunctions {
        engine::LuaFunction m_luaLoadStartCallback;
        engine::LuaFunction m_luaLoadCompleteCallback;
        engine::LuaFunction m_luaLoadProgressContributor;
    };

    /// All routines run on `owner`.
    explicit SceneSchedulerImpl(Component& owner) : m_Owner(owner) {}

    void AddScene(int alias, const std::string& sceneName);
    void SetMainScene(int alias, const std::string& sceneName);
    void SetPreloadScene(int alias);
    void Goto(int alias, ScriptFunctions functions, float ratio);
    void ClearScene();
    void ClearScene(int alias);
    /// Only in the loaded scenes.
    Ref<GameObject> Find(std::string_view path) const;

    bool IsBusy() const { return m_bIsBusy; }
    /// Why the last switch did not show its scene; empty after one that did, and while one runs.
    const std::string& GetFailure() const { return m_Failure; }
    bool IsInLoading() const { return InLoading; }
    bool IsCleaningUp() const { return GCFlag; }
    float GetLoadProgress() const;

    float FadeDuration = 0.5F;
    bool NeedLoading = true;
    bool KeepLoading = false;
    bool ForceGC = false;
    bool m_bNeedGC = false;
    SceneSchedulerGCMode GCMode = SceneSchedulerGCMode::ALWAYS;

private:
    static constexpr int kNoAlias = 0;

    /// Null for an alias that is not defined.
    SceneBundle* FindBundle(int alias);
    SceneBundle CollectLoadingSet(int alias);
    bool DecideCleanUp();
    /// Why a scene of the alias is known at once not to load, or none.
    std::string MissingSceneOf(int alias);
    /// Why the first scene of the alias that did not load did not, once the loads are over, or none.
    std::string FailedLoadOf(int alias);

    Routine Switch(int alias);
    Routine PollContributor();
    void CountPoll();
    bool IsContributorDone() const;
    void ShowTarget(int alias);
    void Finish(int alias);
    /// Ends a switch whose scene did not load: the scene that was shown stays.
    void GiveUp(std::string failure, DisplayLoadingType screenType, bool isScreenUp);

    Component& m_Owner;
    std::vector<std::pair<int, SceneBundle>> m_kSceneBundles;
    SceneBundle m_kSceneLoaders;  // every scene
    SceneBundle m_kLoadingScene;  // those of the running or the last switch
    int m_sCurrSceneAlias = kNoAlias;
    int m_LoadingAlias = kNoAlias;
    int m_ClearCount = 0;  // tells a switch that a script it called has cleared it away
    std::string m_Failure;

    ScriptFunctions m_Script;
    float m_fProgressContributorRatio = 0;
    float m_fProgressContributorValue = 0;  // creeps toward 1 with the count
    int m_iProgressCount = 0;               // frames spent waiting for the contributor or for bundles

    bool m_bIsBusy = false;
    bool InLoading = false;
    bool GCFlag = false;
    bool hasTempSceneForClear = false;
    float m_fGCTime = Time::GetRealtimeSinceStartup();
};
