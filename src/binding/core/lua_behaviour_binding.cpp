/*
 * Lets scripts attach clicks, long presses and value changes to UI objects through LuaBehaviour,
 * and exposes LongPressEventTrigger and DelayLuaFun. Calls to AddClick and AddLongClick arrive
 * with their trailing arguments unsorted in a Variadic. The functions here peel off the optional
 * ones, check how many remain, and pass a settled argument list or a filled LongClick to the C++
 * method. A call that fits no form raises a script error before anything is attached.
 */
#include "binding/binding.h"
#include "binding/event_property.h"
#include "core/ui/bridge/delay_lua_fun.h"
#include "core/ui/bridge/long_press_event_trigger.h"
#include "core/ui/bridge/lua_behaviour.h"

using namespace engine;
using OrvoFramework::LuaBehaviour;

// The forms of AddClick and AddLongClick take any value as `_self` and `data`, so they are told apart by hand: by the
// number of arguments, and then by their kinds.
namespace {

// Nil is let through because a script may leave out a callback it does not need. Any other kind
// throws here, at the call that passed it, and not later when the press happens.
LuaFunction FunctionOrNil(const LuaValue& value) {
    if (!value.IsFunction() && !value.IsNil()) throw Error("expected a function, not \"{0}\"", value.ToString());
    return value.AsFunction();
}

/// `rest` is `_self`, `data` and `useInterval`, in that order; `data` comes only with `_self`.
void AddClick(LuaBehaviour& behaviour, const Ref<GameObject>& go, const LuaFunction& luaFunc, Variadic rest) {
    bool useInterval = true;
    // A trailing boolean is always read as useInterval, even where it was meant as data: (_self,
    // false) turns the interval off and leaves only _self. To pass a boolean as data, a script
    // must add useInterval after it, as in (_self, false, true).
    if (!rest.empty() && rest.back().IsBool()) {
        useInterval = rest.back().AsBool();
        rest.pop_back();
    }
    // Counted after the boolean is taken off, so three values pass only when the last of them is a
    // boolean.
    if (rest.size() > 2) throw Error("expected at most _self, data and a boolean after the function");

    LuaValues args = std::move(rest);
    // The clicked object goes right after _self, or first when there is no _self. So () becomes
    // (go), (_self) becomes (_self, go), and (_self, data) becomes (_self, go, data).
    args.insert(args.empty() ? args.begin() : args.begin() + 1, go);
    behaviour.AddClick(go, luaFunc, std::move(args), useInterval);
}

/// `rest` is (long), (long, short, up, data), or (long, short, down, up) with data or `enable_delay`.
void ReadFunctions(LuaBehaviour::LongClick& press, const LuaValues& rest) {
    // Five values are a form only without a repeat interval. With an interval set, just the forms
    // of one and four values are left, so a down callback cannot be combined with it.
    const bool hasDown = rest.size() == 5 && !press._fTimeInterval;
    if (rest.size() != 1 && rest.size() != 4 && !hasDown) throw Error("no form takes that number of arguments");
    press._LuaLongfunc = FunctionOrNil(rest[0]);
    if (rest.size() == 1) return;

    press._LuaShortfunc = FunctionOrNil(rest[1]);
    if (hasDown) press._LuaDownfunc = FunctionOrNil(rest[2]);
    // The up callback is next to last in both longer forms: index 2 of four values, index 3 of
    // five.
    press._LuaUpfunc = FunctionOrNil(rest[rest.size() - 2]);
    // Only the five-value form reads a closing boolean as enable_delay. In the four-value form the
    // same boolean is stored as data.
    if (hasDown && rest.back().IsBool()) {
        press.enable_delay = rest.back().AsBool();
    } else {
        press.data.emplace(rest.back());
    }
}

void AddLongClick(LuaBehaviour& behaviour, const Ref<GameObject>& go, float delay, Variadic rest) {
    LuaBehaviour::LongClick press;
    press._fTimeDelay = delay;
    // The first callback can never be a number, so a leading number must be the interval. It is
    // removed before ReadFunctions counts: (0.5, 0.2, long) gives delay 0.5, interval 0.2 and the
    // one-value form.
    if (!rest.empty() && rest.front().IsNumber()) {
        press._fTimeInterval = static_cast<float>(rest.front().AsNumber());
        rest.erase(rest.begin());
    }
    ReadFunctions(press, rest);
    behaviour.AddLongClick(go, press);
}

// The four events are exposed as properties through EventProperty, which is bound to one member at
// compile time, so Get and Set can be handed over as plain functions. The timing values are
// ordinary fields that scripts write directly.
void BindLongPressEventTrigger(script::Module& module) {
    using Trigger = LongPressEventTrigger;
    using LongPress = EventProperty<&Trigger::OnLongPress>;
    using Press = EventProperty<&Trigger::OnPress>;
    using Up = EventProperty<&Trigger::OnUp>;
    using Down = EventProperty<&Trigger::OnDown>;
    module.Class<Trigger, Component>("LongPressEventTrigger")
        .Method("OnPointerDown", &Trigger::OnPointerDown)
        .Method("OnPointerUp", &Trigger::OnPointerUp)
        .Method("OnPointerExit", &Trigger::OnPointerExit)
        .Field("TimeInterval", &Trigger::TimeInterval)
        .Field("TimeDelay", &Trigger::TimeDelay)
        .Field("IsRepeat", &Trigger::IsRepeat)
        .Property("OnLongPress", LongPress::Get, LongPress::Set)
        .Property("OnPress", Press::Get, Press::Set)
        .Property("OnUp", Up::Get, Up::Set)
        .Property("OnDown", Down::Get, Down::Set);
}

// AddClick and AddLongClick are the free functions above, which take the behaviour as their first
// parameter and so fit Method like a member. DelayLuaFun's entries are static and are called
// without an object.
void BindLuaBehaviour(script::Module& module) {
    module.Class<LuaBehaviour, View>("OrvoFramework.LuaBehaviour")
        .Method("AddClick", AddClick)
        .Method("AddLongClick", AddLongClick)
        .Method("AddValueChange", &LuaBehaviour::AddValueChange)
        .Method("RemoveClick", &LuaBehaviour::RemoveClick)
        .Method("RemoveValueChange", &LuaBehaviour::RemoveValueChange)
        .Method("ClearClick", &LuaBehaviour::ClearClick)
        .Field("AfterTrigger", &LuaBehaviour::AfterTrigger);
    module.Class<DelayLuaFun>("DelayLuaFun")
        .Constructor<>()
        .Function("SetNow", DelayLuaFun::SetNow)
        .Function("ClearTime", DelayLuaFun::ClearTime)
        .Function("IsInCountDown", DelayLuaFun::IsInCountDown);
}

const RegisterBinding kLuaBehaviourBinding(BindLuaBehaviour);
const RegisterBinding kLongPressEventTriggerBinding(BindLongPressEventTrigger);

}  // namespace
