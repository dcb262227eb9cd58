/*
 * Lets scripts drive the scene scheduler through static functions alone, so no call needs an
 * instance: scenes are added and set, Goto is called, and IsBusy, GetFailure and GetLoadProgress
 * can be queried.
 */
#include "binding/binding.h"
#include "world/scenes/scene_scheduler_native.h"

namespace {

void BindSceneScheduler(script::Module& module) {
    // ClearScene is bound once for each argument count. ClearScene() leaves the choice of scene to
    // C++, while ClearScene(3) passes 3 on as the alias.
    module.Class<SceneSchedulerNative, Manager>("SceneSchedulerNative")
        .Function("AddScene", SceneSchedulerNative::AddScene)
        .Function("SetMainScene", SceneSchedulerNative::SetMainScene)
        .Function("SetPreloadScene", SceneSchedulerNative::SetPreloadScene)
        .Function("Goto", SceneSchedulerNative::Goto)
        .Function("IsBusy", SceneSchedulerNative::IsBusy)
        .Function("GetFailure", SceneSchedulerNative::GetFailure)
        .Function("GetLoadProgress", SceneSchedulerNative::GetLoadProgress)
        .Function("SetFadeDuration", SceneSchedulerNative::SetFadeDuration)
        .Function("SetNeedLoading", SceneSchedulerNative::SetNeedLoading)
        .Function("SetForceGC", SceneSchedulerNative::SetForceGC)
        .Function("NextGotoGC", SceneSchedulerNative::NextGotoGC)
        .Function("Find", SceneSchedulerNative::Find)
        .Function("ClearScene", [] { SceneSchedulerNative::ClearScene(); })
        .Function("ClearScene", [](int alias) { SceneSchedulerNative::ClearScene(alias); });
}

const RegisterBinding kSceneSchedulerBinding(BindSceneScheduler);

}  // namespace
