/*
 * Advances the tweens it holds once in each tween phase, on scaled or unscaled frame time, and
 * drops the ended ones afterwards.
 */
#include "platform/tween/tween_runner.h"

#include "platform/scene/component.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"

namespace engine {
namespace {

// `object` is null when the target is no GameObject, and then only a tween on the same target
// matches.
bool WorksOn(const Tween& tween, const TweenTarget& target, const GameObject* object) {
    if (tween.GetTarget().IsSameAs(target)) return true;
    const Ref<Component> component = object ? tween.GetTarget().GetObject().As<Component>() : nullptr;
    return component && &component->gameObject() == object;
}

}  // namespace

TweenRunner::TweenRunner() : m_Step(Engine::On(Phase::Tweens).Connect([this] { Step(); })) {}

TweenRunner::~TweenRunner() {
    for (const auto& tween : std::exchange(m_Tweens, {})) tween->Stop();
}

std::vector<std::shared_ptr<Tween>> TweenRunner::FindAll(const TweenTarget& target) const {
    const GameObject* object = target.GetObject().As<GameObject>().Get();
    std::vector<std::shared_ptr<Tween>> found;
    for (const auto& tween : m_Tweens) {
        if (WorksOn(*tween, target, object) && tween->IsRunning()) found.push_back(tween);
    }
    return found;
}

void TweenRunner::Step() {
    // Tweens that callbacks start meanwhile wait for the next frame.
    for (size_t i = 0, count = m_Tweens.size(); i < count; ++i) {
        // Refers to the tween, not to its slot in the vector, so it holds when a callback adds
        // tweens and the vector grows.
        Tween& tween = *m_Tweens[i];
        // Its chain advances it, and stepping it here too would give it time twice. It stays in
        // the list so that FindAll can still return it.
        if (tween.m_IsChained) continue;
        const float seconds = tween.m_IgnoresTimeScale ? Time::GetUnscaledDeltaTime() : Time::GetDeltaTime();
        if (!RunGuarded("a tween", [&] { tween.Advance(seconds); })) tween.Stop();
    }
    std::erase_if(m_Tweens, [](const auto& tween) { return tween->m_HasEnded; });
}

}  // namespace engine
