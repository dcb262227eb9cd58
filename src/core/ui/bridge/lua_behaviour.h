#pragma once

#include <map>
#include <optional>

#include "core/framework/view.h"
#include "platform/script/callback.h"

namespace OrvoFramework {

/// Ties a panel to the script table of its name, whose "Awake", "Start" and "OnDestroy" it calls, and binds the panel's
/// controls to functions. A control has one click binding at most.
class LuaBehaviour : public View {
public:
    using ObjectAction = engine::Action<Ref<GameObject>>;

    /// What a held control calls. Each function gets the control, and then `data` if there is any.
    struct LongClick {
        float _fTimeDelay = 1;
        std::optional<float> _fTimeInterval;  // repeats the long press, and there are then no short ones
        engine::LuaFunction _LuaLongfunc;
        engine::LuaFunction _LuaShortfunc;
        // With an unset function in these two, the event still reaches `AfterTrigger`.
        std::optional<engine::LuaFunction> _LuaDownfunc;
        std::optional<engine::LuaFunction> _LuaUpfunc;
        std::optional<engine::LuaValue> data;
        bool enable_delay = true;  // the short press obeys the debounce
    };

    /// Binds a button's click or a toggle's change. The function gets `args`, and from a toggle then its state.
    void AddClick(const Ref<GameObject>& go, const engine::LuaFunction& luaFunc, engine::LuaValues args,
                  bool useInterval = true);
    /// Binds a button's click, without the debounce, in place of all its other listeners.
    void AddClick(const Ref<GameObject>& go, const ObjectAction& _kFunc);
    /// Takes the place of the control's click.
    void AddLongClick(const Ref<GameObject>& go, const LongClick& press);
    /// Binds a slider; the function gets the object and the value.
    void AddValueChange(const Ref<GameObject>& go, const engine::LuaFunction& luafunc);

    /// These two remove every listener of the control, whoever added it.
    void RemoveClick(const Ref<GameObject>& go);
    void RemoveValueChange(const Ref<GameObject>& go);
    /// Ends all bindings of this component.
    void ClearClick();

    /// Call the table's "OnClick".
    void OnClick();
    void OnClickEvent(const Ref<GameObject>& go);

    /// Follows every event that was handled.
    ObjectAction AfterTrigger;

private:
    struct Binding;
    using Bindings = std::map<int, std::shared_ptr<Binding>>;  // by the control's instance id

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    std::string TableName() const;
    /// Keeps `binding` in `bindings`, and runs `handle` on each firing. `AfterTrigger` follows when it returns true.
    template <class Handler, class... Args>
    void Listen(Bindings& bindings, Signal<Args...>& signal, Binding binding, Handler handle);

    Bindings buttons;
    Bindings buttons_long;
    Bindings buttons_up;
    Bindings buttons_down;
    Bindings buttons_value_change;
};

}  // namespace OrvoFramework
