#pragma once

#include <limits>

#include "platform/base/single.h"
#include "platform/script/handles.h"

/// A script function behind the click debounce, which all controls and the scenes' taps share. It runs on game time.
class DelayLuaFun {
public:
    static constexpr double Interval = 0.2;

    /// Counts a click as accepted now.
    static void SetNow();
    /// Lets the next click pass.
    static void ClearTime() { _prevTime = kNever; }
    static bool IsInCountDown();

    bool CanInvoke() const { return !EnableDelay || !IsInCountDown(); }
    /// Holds the next debounced click back, even when this one is not debounced itself.
    void Invoke(const engine::LuaValues& args) const;
    /// Each toggle has an interval of its own.
    bool CanInvokeToggle() const;
    /// Returns whether the change was accepted.
    bool InvokeToggle(const engine::LuaValues& args);

    engine::LuaFunction Func;
    bool EnableDelay = true;

private:
    static constexpr double kNever = -std::numeric_limits<double>::infinity();

    static double _prevTime;
    static const engine::ClassState kClassState;

    double _prevToggleTime = kNever;
};
