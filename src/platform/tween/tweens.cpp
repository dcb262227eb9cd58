/*
 * Builds tweens for transforms, named fields, delayed actions and chains, each through Start,
 * which makes the tween and hands it to the shared TweenRunner. The property name passed along
 * decides which tweens compete: on the same target, the one that begins later silences the earlier
 * ones of that name. StopAll reaches the tweens through the same runner.
 */
#include "platform/tween/tweens.h"

#include <bit>

#include "platform/base/error.h"
#include "platform/base/single.h"
#include "platform/scene/component_type.h"
#include "platform/tween/tween_runner.h"

namespace engine::Tweens {

void Run(std::shared_ptr<Tween> tween) {
    Single<TweenRunner>().Add(std::move(tween));
}

TweenOf<Vector3> Position(const Ref<Transform>& node, Vector3 to, float duration) {
    return Property(node, "position", &Transform::GetPosition, &Transform::SetPosition, to, duration);
}

// Has the name "position" in common with the world-space tween, so whichever of the two begins
// later takes over.
TweenOf<Vector3> LocalPosition(const Ref<Transform>& node, Vector3 to, float duration) {
    return Property(node, "position", &Transform::GetLocalPosition, &Transform::SetLocalPosition, to, duration);
}

TweenOf<Quaternion> Rotation(const Ref<Transform>& node, Quaternion to, float duration) {
    return Property(node, "rotation", &Transform::GetRotation, &Transform::SetRotation, to, duration);
}

TweenOf<Quaternion> LocalRotation(const Ref<Transform>& node, Quaternion to, float duration) {
    return Property(node, "rotation", &Transform::GetLocalRotation, &Transform::SetLocalRotation, to, duration);
}

// Each angle is interpolated as a plain number, so going from 0 to 720 makes two full turns, while
// a quaternion for 720 degrees would be the same pose as the start.
TweenOf<Vector3> LocalEulerAngles(const Ref<Transform>& node, Vector3 to, float duration) {
    return Property(node, "rotation", &Transform::GetLocalEulerAngles, &Transform::SetLocalEulerAngles, to, duration);
}

TweenOf<Vector3> Scale(const Ref<Transform>& node, Vector3 to, float duration) {
    return Property(node, "scale", &Transform::GetLocalScale, &Transform::SetLocalScale, to, duration);
}

template <class T>
TweenOf<T> Field(TweenTarget target, FieldOwner owner, const FieldTable& fields, const std::string& name, T to,
                 float duration) {
    // This is 1 for float and 3 for Vector3, so a float tween on a field of three numbers throws
    // below.
    constexpr int kCount = sizeof(T) / sizeof(float);
    using Numbers = std::array<float, kCount>;
    const engine::Field* field = fields.Find(name);
    if (!field || field->GetNumberCount() != kCount) throw Error("no field {0} of {1} numbers to tween", name, kCount);

    // Neither runs once the target is gone. A component is looked up each time, since an upgrade moves a transform.
    const Ref<Component> component = target.GetObject().As<Component>();
    const auto current = [component, owner] { return component ? FieldOwner(*component) : owner; };
    const auto read = [field, current] {
        Numbers numbers;
        for (int i = 0; i < kCount; ++i) numbers[i] = field->GetNumber(current(), i);
        return std::bit_cast<T>(numbers);
    };
    const auto write = [field, current, component](T value) {
        const auto numbers = std::bit_cast<Numbers>(value);
        for (int i = 0; i < kCount; ++i) field->SetNumber(current(), i, numbers[i]);
        // Called once after all the numbers are in, so that the component does not react to a
        // half-written vector.
        if (component) component->OnFieldsChanged();
    };
    return Start<ValueTween<T>>(std::move(target), name, read, write, to, duration);
}

template <class T>
TweenOf<T> Field(const Ref<Component>& component, const std::string& name, T to, float duration) {
    return Field(component, *component, ComponentType::Of(*component).GetFields(), name, to, duration);
}

// The template bodies are in this source file, so other files can link only to the types
// instantiated here. A further type needs its own lines.
template TweenOf<float> Field(const Ref<Component>&, const std::string&, float, float);
template TweenOf<Vector3> Field(const Ref<Component>&, const std::string&, Vector3, float);
template TweenOf<float> Field(TweenTarget, FieldOwner, const FieldTable&, const std::string&, float, float);
template TweenOf<Vector3> Field(TweenTarget, FieldOwner, const FieldTable&, const std::string&, Vector3, float);

std::shared_ptr<ActionTask> After(float seconds, std::function<void()> action, TweenTarget owner) {
    return Start<ActionTask>(std::move(owner), seconds, std::move(action));
}

// An empty chain ends in its first step, after which Append throws, so the first tween has to be
// added before the next tween phase.
std::shared_ptr<TweenChain> Chain() {
    return Start<TweenChain>();
}

void StopAll(const TweenTarget& target) {
    // FindAll also returns tweens inside chains; the chain then goes on with its next member.
    for (const auto& tween : Single<TweenRunner>().FindAll(target)) tween->Stop();
}

}  // namespace engine::Tweens
