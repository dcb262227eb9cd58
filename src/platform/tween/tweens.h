#pragma once

#include "platform/scene/fields/fields.h"
#include "platform/scene/transform.h"
#include "platform/tween/action_task.h"
#include "platform/tween/tween_chain.h"
#include "platform/tween/value_tween.h"

namespace engine {

template <class T>
using TweenOf = std::shared_ptr<ValueTween<T>>;

/// Starts tweens: `Tweens::Position(node, goal, 0.5F)->SetEase(Ease::Linear).OnCompleted(...)`.
namespace Tweens {

/// Hands a new tween to the engine.
void Run(std::shared_ptr<Tween> tween);

template <class Kind, class... Args>
std::shared_ptr<Kind> Start(Args&&... args) {
    auto tween = std::make_shared<Kind>(std::forward<Args>(args)...);
    Run(tween);
    return tween;
}

/// Passes each value to `set`.
template <class T>
TweenOf<T> Value(TweenTarget owner, T from, T to, float duration, typename ValueTween<T>::Setter set) {
    const auto tween = Start<ValueTween<T>>(std::move(owner), "", nullptr, std::move(set), to, duration);
    tween->SetFrom(from);
    return tween;
}

/// Any property of an object: `Property(slider, "value", &Slider::GetValue, &Slider::SetValue, 1.0F, 0.1F)`.
template <class Owner, class Get, class Set>
auto Property(const Ref<Owner>& owner, std::string name, Get get, Set set,
              std::decay_t<std::invoke_result_t<Get, Owner&>> to, float duration) {
    using T = decltype(to);
    const auto read = [owner, get] { return std::invoke(get, *owner); };
    const auto write = [owner, set](T value) { std::invoke(set, *owner, value); };
    return Start<ValueTween<T>>(owner, std::move(name), read, write, to, duration);
}

TweenOf<Vector3> Position(const Ref<Transform>& node, Vector3 to, float duration);
TweenOf<Vector3> LocalPosition(const Ref<Transform>& node, Vector3 to, float duration);
TweenOf<Quaternion> Rotation(const Ref<Transform>& node, Quaternion to, float duration);
TweenOf<Quaternion> LocalRotation(const Ref<Transform>& node, Quaternion to, float duration);
/// Unlike a rotation, it can turn further than half way round.
TweenOf<Vector3> LocalEulerAngles(const Ref<Transform>& node, Vector3 to, float duration);
TweenOf<Vector3> Scale(const Ref<Transform>& node, Vector3 to, float duration);

/// A number or a vector by its name in a field table. They throw when there is no such field of that type. T is
/// float or `Vector3`.
template <class T>
TweenOf<T> Field(const Ref<Component>& component, const std::string& name, T to, float duration);
template <class T>
TweenOf<T> Field(TweenTarget target, FieldOwner owner, const FieldTable& fields, const std::string& name, T to,
                 float duration);
template <Record Owner, class T>
TweenOf<T> Field(const std::shared_ptr<Owner>& record, const std::string& name, T to, float duration) {
    return Field(record, *record, FieldsOf<Owner>(), name, to, duration);
}

/// Calls `action` once after `seconds`, unless the owner is gone by then.
std::shared_ptr<ActionTask> After(float seconds, std::function<void()> action, TweenTarget owner = {});
std::shared_ptr<TweenChain> Chain();

/// Stops the tweens on a target, without completing them; for a scene object, those on its components too.
void StopAll(const TweenTarget& target);

}  // namespace Tweens
}  // namespace engine
