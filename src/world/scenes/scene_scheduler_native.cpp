/*
 * Passes the static calls on to the one scheduler held by the component that registered itself
 * last. Until OnCreate has run there is nothing to pass them to, and Impl throws. OnCreate also
 * chooses how memory is freed, from the device's memory level.
 */
#include "world/scenes/scene_scheduler_native.h"

#include "world/quality/device_tool.h"

namespace {

const RegisterComponent<SceneSchedulerNative> kSceneSchedulerNativeType("SceneSchedulerNative");

SceneSchedulerGCMode GCModeFor(DeviceLevel memory) {
    if (memory == DeviceLevel::Low) return SceneSchedulerGCMode::ALWAYS;
    // Any level other than low and medium gets TIME_INTERVAL.
    return memory == DeviceLevel::Medium ? SceneSchedulerGCMode::ON_CHANGE_SCENE : SceneSchedulerGCMode::TIME_INTERVAL;
}

}  // namespace

Ref<SceneSchedulerNative> SceneSchedulerNative::instance;
const engine::ClassState SceneSchedulerNative::kClassState(instance);

void SceneSchedulerNative::OnCreate() {
    instance = this;
    m_kScheduler.GCMode = GCModeFor(DeviceTool::MemoryLevel());
}

SceneSchedulerImpl& SceneSchedulerNative::Impl() {
    if (!instance) throw Error("there is no scene scheduler");
    return instance->m_kScheduler;
}

void SceneSchedulerNative::Goto(int alias, engine::LuaFunction startCallback, engine::LuaFunction completeCallback,
                                engine::LuaFunction progressContributor, float ratio) {
    Impl().Goto(alias, {startCallback, completeCallback, progressContributor}, ratio);
}

std::optional<std::string> SceneSchedulerNative::GetFailure() {
    // An empty text stands for no failure.
    const std::string& failure = Impl().GetFailure();
    return failure.empty() ? std::nullopt : std::optional(failure);
}

void SceneSchedulerNative::SetNeedLoading(bool need, bool keep) {
    Impl().NeedLoading = need;
    Impl().KeepLoading = keep;
}

Ref<GameObject> SceneSchedulerNative::Find(std::string_view path) {
    // The instance is tested first because Impl would throw before the start-up, when the fallback
    // below must still be reached.
    const Ref<GameObject> found = instance ? Impl().Find(path) : nullptr;
    return found ? found : GameObject::Find(path);
}
