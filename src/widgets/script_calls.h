#pragma once

#include "platform/scene/common.h"
#include "platform/script/callback.h"

// Widgets call scripts in the middle of their passes. A script that fails is logged, and the pass goes on.

/// Calls the function if there is one, with `self` first if that is set.
template <class... Args>
void TellScript(const engine::LuaFunction& function, const engine::LuaTable& self, const Args&... arguments) {
    if (function) engine::RunGuarded("script function", [&] { function.CallOn(self, arguments...); });
}

/// Calls the callback, unless it is empty or its scripts are gone.
template <class... Parameters, class... Args>
void Tell(const engine::Action<Parameters...>& callback, Args&&... arguments) {
    if (callback.IsAlive()) engine::RunGuarded("widget callback", [&] { callback(arguments...); });
}
