#pragma once

#include "core/framework/manager.h"
#include "world/scenes/switching/scene_scheduler_impl.h"

/// The one place where the client changes scenes. Scripts define numbered aliases, each a set of scenes. A switch loads
/// what its alias needs behind a loading screen, hides the rest and reports back; scenes stay loaded until cleared.
/// The operations throw before the start-up, except for the two questions and `Find`.
class SceneSchedulerNative : public Manager {
public:
    static void AddScene(int alias, const std::string& sceneName) { Impl().AddScene(alias, sceneName); }
    /// The scene that becomes the active one; without it, the alias's first.
    static void SetMainScene(int alias, const std::string& sceneName) { Impl().SetMainScene(alias, sceneName); }
    /// Has the alias loaded along with every switch.
    static void SetPreloadScene(int alias) { Impl().SetPreloadScene(alias); }

    /// `startCallback` runs once the scenes are loaded. Then `progressContributor` is asked every frame until it gives
    /// true; `ratio` is its share of the progress. `completeCallback` runs with the target shown, but while still busy.
    static void Goto(int alias, engine::LuaFunction startCallback, engine::LuaFunction completeCallback,
                     engine::LuaFunction progressContributor, float ratio);
    static bool IsBusy() { return Impl().IsBusy(); }
    /// Why the last switch showed no scene, such as "there is no scene Gardn"; none after one that did, and while one
    /// runs. The scene that was shown before stays.
    static std::optional<std::string> GetFailure();
    static float GetLoadProgress() { return Impl().GetLoadProgress(); }

    static void SetFadeDuration(float duration) { Impl().FadeDuration = duration; }
    /// Whether a switch shows a loading screen, and whether it does so even when all is loaded.
    static void SetNeedLoading(bool need, bool keep);
    static void SetForceGC(bool forceGC) { Impl().ForceGC = forceGC; }
    /// Asks the next switch to free memory.
    static void NextGotoGC() { Impl().m_bNeedGC = true; }

    /// Unloads all, forgets the aliases and stops a running switch.
    static void ClearScene() { Impl().ClearScene(); }
    /// Unloads the alias's scenes; it stays defined.
    static void ClearScene(int alias) { Impl().ClearScene(alias); }

    /// By "Root/Child" in the loaded scenes, hidden ones too; else among the active objects.
    static Ref<GameObject> Find(std::string_view path);

    static bool IsInLoading() { return instance && Impl().IsInLoading(); }
    static bool IsGCInThisLoading() { return instance && Impl().IsCleaningUp(); }

private:
    void OnCreate() override;
    static SceneSchedulerImpl& Impl();

    static Ref<SceneSchedulerNative> instance;
    static const engine::ClassState kClassState;

    SceneSchedulerImpl m_kScheduler{*this};
};
