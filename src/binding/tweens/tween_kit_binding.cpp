#include "binding/binding.h"
#include "platform/tween/tweens.h"

using namespace engine;

namespace {

/// The handler gets the tween, which it must not keep alive: the tween holds the handler.
template <class Kind>
Kind& OnCompleted(Kind& tween, const Action<std::shared_ptr<Kind>>& handler) {
    tween.OnCompleted([&tween, handler] {
        if (handler.IsAlive()) handler(std::static_pointer_cast<Kind>(tween.shared_from_this()));
    });
    return tween;
}

template <class Kind, class Base>
auto BindKind(script::Module& module, const std::string& name) {
    module.Library("Runtime").Delegate<Action<std::shared_ptr<Kind>>>(("Action_Tweening_Kit_" + name).c_str());
    return module.Class<Kind, Base>("Tweening.Kit." + name).Method("OnCompleted", &OnCompleted<Kind>);
}

TweenTarget OwnerOrNothing(const Ref<Object>& owner) {
    return owner ? TweenTarget(owner) : TweenTarget();
}

template <class T>
TweenOf<T> StartValueTween(T from, T to, float duration, const Action<T>& set, const Ref<Object>& owner) {
    return Tweens::Value<T>(OwnerOrNothing(owner), from, to, duration, [set](T value) {
        if (set.IsAlive()) set(value);
    });
}

template <class T>
void BindValueTween(script::Module& module, const std::string& name) {
    BindKind<ValueTween<T>, EasedTween>(module, name)
        .Function("New", &StartValueTween<T>)
        .Defaults(LuaValue())
        .Method("SetFrom", &ValueTween<T>::SetFrom);
}

std::shared_ptr<ActionTask> StartActionTask(float seconds, const Action<>& action, const Ref<Object>& owner) {
    const auto run = [action] {
        if (action.IsAlive()) action();
    };
    return Tweens::After(seconds, run, OwnerOrNothing(owner));
}

template <class T>
TweenOf<T> StartFieldTween(Component& component, const std::string& name, T to, float duration) {
    return Tweens::Field<T>(Ref(&component), name, to, duration);
}

/// Takes the node by reference, so that nil is refused at the call.
template <auto Start, class T>
TweenOf<T> OnNode(Transform& node, T to, float duration) {
    return Start(node, to, duration);
}

void BindTweenKit(script::Module& module) {
    module.Enum<Ease>("Tweening.Kit.Ease");
    module.Enum<LoopType>("Tweening.Kit.LoopType");

    module.Class<Tween>("Tweening.Kit.Tween")
        .StaticField("defaultEase", &Tween::DefaultEase)
        .Constant("Forever", Tween::kForever)
        .Function("StopAll", [](const Ref<Object>& target) { Tweens::StopAll(target); })
        .Property("isRunning", &Tween::IsRunning)
        .Property("isPaused", &Tween::IsPaused)
        .Method("SetDelay", &Tween::SetDelay)
        .Method("SetLoops", &Tween::SetLoops)
        .Defaults(LoopType::Restart)
        .Method("SetIgnoreTimeScale", &Tween::SetIgnoreTimeScale)
        .Method("Pause", &Tween::Pause)
        .Method("Resume", &Tween::Resume)
        .Method("Stop", &Tween::Stop)
        .Method("Complete", &Tween::Complete);

    module.Class<EasedTween, Tween>("Tweening.Kit.EasedTween")
        .Method("SetEase", &EasedTween::SetEase)
        .Method("SetCurve", &EasedTween::SetCurve);

    BindValueTween<int>(module, "IntTween");
    BindValueTween<float>(module, "FloatTween");
    BindValueTween<Vector2>(module, "Vector2Tween");
    BindValueTween<Vector3>(module, "Vector3Tween");
    BindValueTween<Vector4>(module, "Vector4Tween");
    BindValueTween<Quaternion>(module, "QuaternionTween");
    BindValueTween<Color>(module, "ColorTween");
    BindValueTween<Color32>(module, "Color32Tween");
    BindValueTween<Rect>(module, "RectTween");
    BindKind<TweenChain, Tween>(module, "TweenChain")
        .Function("New", &Tweens::Chain)
        .Method("Append", &TweenChain::Append);
    BindKind<ActionTask, Tween>(module, "ActionTask").Function("New", &StartActionTask).Defaults(LuaValue());

    module.Library("Tweening.Kit.To")
        .Function("Position", &OnNode<Tweens::Position, Vector3>)
        .Function("LocalPosition", &OnNode<Tweens::LocalPosition, Vector3>)
        .Function("Rotation", &OnNode<Tweens::Rotation, Quaternion>)
        .Function("LocalRotation", &OnNode<Tweens::LocalRotation, Quaternion>)
        .Function("LocalEulerAngles", &OnNode<Tweens::LocalEulerAngles, Vector3>)
        .Function("Scale", &OnNode<Tweens::Scale, Vector3>)
        .Function("Field", &StartFieldTween<float>)
        .Function("Field", &StartFieldTween<Vector3>);
}

const RegisterBinding kTweenKitBinding(BindTweenKit);

}  // namespace
