// Finding objects by path, and waiting. The routines run on the game manager, so that they outlast the overlay's
// hiding.
#include "core/game_manager.h"
#include "presentation/tutorial/tutorial_helper.h"
#include "world/scenes/scene_scheduler_native.h"

using namespace engine;
using OrvoFramework::GameManager;

namespace {

/// Seconds between two polls. A timeout is counted in these, not in elapsed time.
constexpr float m_Interval = 0.025F;

/// The path starts at an active object, and may go on through inactive ones.
Ref<GameObject> LookUp(std::string_view path) {
    if (const auto active = GameObject::Find(path)) return active;
    for (size_t slash = path.rfind('/'); slash != std::string_view::npos && slash > 0;
         slash = path.rfind('/', slash - 1)) {
        const auto above = GameObject::Find(path.substr(0, slash));
        const auto node = above ? above->transform().Find(path.substr(slash + 1)) : nullptr;
        if (node) return node->gameObject();
    }
    return nullptr;
}

/// Counts one poll; true when the time is used up.
bool _CheckTimeout(float& remaining) {
    remaining -= m_Interval;
    return remaining <= 0;
}

void _Copy2Tutorial(const GameObject& source, const Ref<Transform>& parent) {
    Instantiate(source, source.transform().GetPosition(), source.transform().GetRotation(), parent);
}

/// Polls that do not count against a timeout.
Routine WaitOutSceneSwitch() {
    while (SceneSchedulerNative::IsInLoading()) co_await WaitForSeconds(m_Interval);
}

Routine CallLater(float seconds, LuaFunction function) {
    co_await WaitForSeconds(seconds);
    function.TryCall();
}

}  // namespace

void TutorialHelper::FindGameObject(const std::string& path, float waitTime, float timeout, bool ignoreActive) {
    m_targetPath = path;
    if (!FindAction || path.empty()) return;
    GameManager::GetInst()->StartRoutine(Search(Ref(this), waitTime, timeout, ignoreActive));
}

Routine TutorialHelper::Search(Ref<TutorialHelper> self, float waitTime, float timeout, bool ignoreActive) {
    const bool hasTimeout = timeout > 0;
    Ref<GameObject> found;
    co_await NextFrame();

    const auto isUsable = [&] { return found && (ignoreActive || found->IsActiveInHierarchy()); };
    while (self) {
        if (SceneSchedulerNative::IsInLoading()) {
            co_await WaitOutSceneSwitch();
            continue;
        }
        if (!found) found = LookUp(self->m_targetPath);
        if (isUsable()) {
            if (waitTime > 0) co_await WaitForSeconds(waitTime);
            // A switch that began meanwhile may take the object away, or hide it, once it is done.
            co_await WaitOutSceneSwitch();
            if (!isUsable()) continue;
            if (self) self->FindAction.TryCall(found);
            co_return;
        }

        co_await WaitForSeconds(m_Interval);
        if (self && hasTimeout && _CheckTimeout(timeout)) {
            self->FindAction.TryCall();
            co_return;
        }
    }
}

void TutorialHelper::Wait(float seconds, const LuaFunction& function) {
    GameManager::GetInst()->StartRoutine(CallLater(seconds, function));
}

void TutorialHelper::CoypBatch(const std::vector<std::string>& paths, const Ref<Transform>& parent) {
    for (const std::string& path : paths) {
        if (const auto source = LookUp(path)) _Copy2Tutorial(*source, parent);
    }
}
