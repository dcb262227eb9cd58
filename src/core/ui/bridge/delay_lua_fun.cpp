#include "core/ui/bridge/delay_lua_fun.h"

#include "platform/scene/time.h"

using namespace engine;

double DelayLuaFun::_prevTime = kNever;
const ClassState DelayLuaFun::kClassState(_prevTime);

void DelayLuaFun::SetNow() {
    _prevTime = Time::GetPreciseTime();
}

bool DelayLuaFun::IsInCountDown() {
    return Time::GetPreciseTime() - _prevTime < Interval;
}

void DelayLuaFun::Invoke(const LuaValues& args) const {
    if (!CanInvoke()) return;
    if (Func) Func.CallWith(args);
    SetNow();
}

bool DelayLuaFun::CanInvokeToggle() const {
    return !EnableDelay || Time::GetPreciseTime() - _prevToggleTime > Interval;
}

bool DelayLuaFun::InvokeToggle(const LuaValues& args) {
    if (!CanInvokeToggle()) return false;
    if (Func) Func.CallWith(args);
    _prevToggleTime = Time::GetPreciseTime();
    return true;
}
