#include "core/ui/bridge/lua_behaviour.h"

#include "core/bundles/asset_bundle_module.h"
#include "core/ui/bridge/delay_lua_fun.h"
#include "core/ui/bridge/long_press_event_trigger.h"
#include "core/ui/bridge/sound_id.h"
#include "core/ui/ui_hooks.h"
#include "core/util.h"
#include "launch/client.h"
#include "platform/base/strings.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/toggle.h"

using namespace engine;

namespace OrvoFramework {

/// One function on one event of a control. Dropping it detaches the listener and lets go of the script's values.
struct LuaBehaviour::Binding {
    Binding(const Ref<GameObject>& control, const LuaFunction& function, LuaValues args, bool isDebounced = false)
        : control(control), args(std::move(args)) {
        fun.Func = function;
        fun.EnableDelay = isDebounced;
    }

    LuaValues ArgsWith(LuaValue last) const {
        LuaValues all = args;
        all.push_back(std::move(last));
        return all;
    }

    /// Past the debounce, and without holding other clicks back.
    void CallNow(const LuaValues& values) const {
        if (fun.Func) fun.Func.CallWith(values);
    }

    Ref<GameObject> control;
    DelayLuaFun fun;
    LuaValues args;
    ScopedConnection listener;
};

namespace {

const RegisterComponent<LuaBehaviour> kLuaBehaviourType("LuaBehaviour");

void PlayButtonSound(const Ref<GameObject>& control) {
    if (const Ref<SoundID> sound = control ? control->GetComponent<SoundID>() : nullptr) {
        UIHooks::Get().PlaySoundEffect(sound->soundID);
    } else {
        Util::CallMethod("Audio", "PressButtonSound");
    }
}

/// Plays without the scripts, which may not be running yet.
void PlayNativeButtonSound(const GameObject& control) {
    const Ref<SoundID> sound = control.GetComponent<SoundID>();
    UIHooks::Get().PlaySoundEffect(sound ? sound->soundID : SoundID::kButtonSound);
}

bool HasFunction(const LuaBehaviour::LongClick& press) {
    return press._LuaLongfunc || press._LuaShortfunc || press._LuaDownfunc.value_or(nullptr) ||
           press._LuaUpfunc.value_or(nullptr);
}

}  // namespace

void LuaBehaviour::OnCreate() {
    Util::CallMethod(TableName(), "Awake", gameObject());
}

void LuaBehaviour::OnFirstFrame() {
    Util::CallMethod(TableName(), "Start");
}

void LuaBehaviour::OnDestroy() {
    Util::CallMethod(TableName(), "OnDestroy");
    ClearClick();
    AfterTrigger = nullptr;
}

void LuaBehaviour::OnClick() {
    Util::CallMethod(TableName(), "OnClick");
}

void LuaBehaviour::OnClickEvent(const Ref<GameObject>& go) {
    Util::CallMethod(TableName(), "OnClick", go);
}

std::string LuaBehaviour::TableName() const {
    if (!AssetBundleModule::GetInst() || !UIHooks::Get().IsInReview()) return GetName();
    const std::string variant = Client::ResourceClientInfo().ReviewUI.value_or("");
    return variant.empty() ? GetName() : ReplaceAll(GetName(), "_" + variant, "");
}

template <class Handler, class... Args>
void LuaBehaviour::Listen(Bindings& bindings, Signal<Args...>& signal, Binding binding, Handler handle) {
    const auto kept = std::make_shared<Binding>(std::move(binding));
    kept->listener = signal.Connect([self = Ref(this), weak = std::weak_ptr(kept), handle](Args... args) {
        const auto running = weak.lock();  // the function may release its own binding
        if (!running || !handle(*running, args...)) return;
        if (self && self->AfterTrigger.IsAlive()) self->AfterTrigger(running->control);
    });
    bindings[kept->control->GetInstanceID()] = kept;
}

void LuaBehaviour::AddClick(const Ref<GameObject>& go, const LuaFunction& luaFunc, LuaValues args, bool useInterval) {
    if (!go || !luaFunc) return;
    RemoveClick(go);

    Binding click(go, luaFunc, std::move(args), useInterval);
    if (const Ref<Button> button = go->GetComponent<Button>()) {
        Listen(buttons, button->Clicked, std::move(click), [](Binding& binding) {
            if (!binding.fun.CanInvoke()) return false;
            PlayButtonSound(binding.control);
            binding.fun.Invoke(binding.args);
            return true;
        });
    } else if (const Ref<Toggle> toggle = go->GetComponent<Toggle>()) {
        Listen(buttons, toggle->ValueChanged, std::move(click), [](Binding& binding, bool isOn) {
            if (!binding.fun.InvokeToggle(binding.ArgsWith(isOn))) return false;
            PlayButtonSound(binding.control);
            return true;
        });
    }
}

void LuaBehaviour::AddClick(const Ref<GameObject>& go, const ObjectAction& _kFunc) {
    const Ref<Button> button = go && _kFunc ? go->GetComponent<Button>() : nullptr;
    if (!button) return;
    button->Clicked.Clear();
    Listen(buttons, button->Clicked, Binding(go, nullptr, {}), [_kFunc](Binding& binding) {
        _kFunc(binding.control);
        if (binding.control) PlayNativeButtonSound(*binding.control);
        return true;
    });
}

void LuaBehaviour::AddLongClick(const Ref<GameObject>& go, const LongClick& press) {
    if (!go || !HasFunction(press)) return;
    RemoveClick(go);

    const auto trigger = go->GetOrAddComponent<LongPressEventTrigger>();
    trigger->TimeDelay = press._fTimeDelay;
    trigger->TimeInterval = press._fTimeInterval.value_or(trigger->TimeInterval);
    trigger->IsRepeat = press._fTimeInterval.has_value();

    LuaValues args = {go};
    if (press.data) args.push_back(*press.data);
    const auto call = [](Binding& binding) {
        binding.CallNow(binding.args);
        return true;
    };
    Listen(buttons_long, trigger->OnLongPress, Binding(go, press._LuaLongfunc, args), call);
    if (press._LuaDownfunc) Listen(buttons_down, trigger->OnDown, Binding(go, *press._LuaDownfunc, args), call);
    if (press._LuaUpfunc) Listen(buttons_up, trigger->OnUp, Binding(go, *press._LuaUpfunc, args), call);

    if (!press._LuaShortfunc) return;
    Listen(buttons, trigger->OnPress, Binding(go, press._LuaShortfunc, args, press.enable_delay), [](Binding& binding) {
        if (!binding.fun.CanInvoke()) return false;
        binding.fun.Invoke(binding.args);
        return true;
    });
}

void LuaBehaviour::AddValueChange(const Ref<GameObject>& go, const LuaFunction& luafunc) {
    if (!go || !luafunc) return;
    RemoveValueChange(go);

    const Ref<Slider> slider = go->GetComponent<Slider>();
    if (!slider) return;
    Listen(buttons_value_change, slider->ValueChanged, Binding(go, luafunc, {go}), [](Binding& binding, float value) {
        PlayButtonSound(binding.control);
        binding.CallNow(binding.ArgsWith(value));
        return true;
    });
}

void LuaBehaviour::RemoveClick(const Ref<GameObject>& go) {
    if (!go) return;
    if (const Ref<Button> button = go->GetComponent<Button>()) {
        button->Clicked.Clear();
    } else if (const Ref<Toggle> toggle = go->GetComponent<Toggle>()) {
        toggle->ValueChanged.Clear();
    }
    if (const auto trigger = go->GetComponent<LongPressEventTrigger>()) {
        for (Signal<>* event : {&trigger->OnLongPress, &trigger->OnDown, &trigger->OnPress, &trigger->OnUp}) {
            event->Clear();
        }
    }
    for (Bindings* bindings : {&buttons, &buttons_long, &buttons_up, &buttons_down}) {
        bindings->erase(go->GetInstanceID());
    }
}

void LuaBehaviour::RemoveValueChange(const Ref<GameObject>& go) {
    if (!go) return;
    if (const Ref<Slider> slider = go->GetComponent<Slider>()) slider->ValueChanged.Clear();
    buttons_value_change.erase(go->GetInstanceID());
}

void LuaBehaviour::ClearClick() {
    for (Bindings* bindings : {&buttons, &buttons_long, &buttons_up, &buttons_down, &buttons_value_change}) {
        bindings->clear();
    }
}

}  // namespace OrvoFramework
