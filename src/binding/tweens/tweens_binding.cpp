#include "binding/binding.h"
#include "platform/audio/audio_source.h"
#include "platform/tween/tweens.h"
#include "platform/ui/ui_tweens.h"

using namespace engine;

namespace {

template <class Owner>
Ref<Owner> Require(GameObject& object) {
    const Ref<Owner> component = object.GetComponent<Owner>();
    if (!component) throw Error("{0} has no {1} to tween", object.GetPath(), TypeName(typeid(Owner)));
    return component;
}

/// Every tween of this face is started alike: on a scene object, with both ends, a duration and a delay.
template <class Owner, class T, TweenOf<T> (*Start)(const Ref<Owner>&, T, float)>
TweenOf<T> Begin(GameObject& object, T from, T to, float duration, float delay, const Action<>& onFinished) {
    const TweenOf<T> tween = Start(Require<Owner>(object), to, duration);
    tween->SetFrom(from).SetEase(Ease::Linear).SetDelay(delay).OnCompleted([onFinished] {
        if (onFinished.IsAlive()) onFinished();
    });
    return tween;
}

TweenOf<float> Volume(const Ref<AudioSource>& source, float to, float duration) {
    const auto set = [](AudioSource& target, float volume) { target.volume = volume; };
    return Tweens::Property(source, "volume", &AudioSource::volume, set, to, duration);
}

template <class Owner, class T, TweenOf<T> (*Start)(const Ref<Owner>&, T, float)>
void Add(script::Module& module, const char* name) {
    module.Library("Tweens").Function(name, &Begin<Owner, T, Start>).Defaults(0, LuaValue());
}

void BindTweens(script::Module& module) {
    Add<Transform, Vector3, Tweens::Position>(module, "Position");
    Add<Transform, Vector3, Tweens::LocalPosition>(module, "LocalPosition");
    Add<Transform, Quaternion, Tweens::Rotation>(module, "Rotation");
    Add<Transform, Vector3, Tweens::LocalEulerAngles>(module, "LocalEulerAngles");
    Add<Transform, Vector3, Tweens::Scale>(module, "Scale");
    Add<RectTransform, Vector2, Tweens::AnchoredPosition>(module, "AnchoredPosition");
    Add<RectTransform, Vector2, Tweens::SizeDelta>(module, "SizeDelta");
    Add<Graphic, Color, Tweens::GraphicColor>(module, "Color");
    Add<Graphic, float, Tweens::GraphicAlpha>(module, "Alpha");
    Add<CanvasGroup, float, Tweens::GroupAlpha>(module, "GroupAlpha");
    Add<Slider, float, Tweens::SliderValue>(module, "SliderValue");
    Add<AudioSource, float, Volume>(module, "Volume");
    module.Library("Tweens").Function("Stop", [](GameObject& object) { Tweens::StopAll(Ref(&object)); });
}

const RegisterBinding kTweensBinding(BindTweens);

}  // namespace
