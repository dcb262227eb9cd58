/*
 * Calls script functions from native code and turns Lua errors into ScriptError. A StackScope
 * notes the stack top and the running thread and restores both at its end; ScriptCall builds on it
 * with the error handler, then the function, then the arguments. Run replaces the function and its
 * arguments with the results, which have to be read before the scope ends.
 */
#include "platform/script/binder/script_call.h"

#include "platform/base/strings.h"
#include "platform/script/machine/guard.h"
#include "platform/script/machine/machine.h"

namespace engine::script {
namespace {

// Lua does not count native frames, so scripts and native code that call each other without end are stopped here.
constexpr int kDeepestNesting = 150;
// Counts the scopes now open on this native thread.
thread_local int nesting = 0;

// Lua runs this before it unwinds the stack, so the failed frames can still be listed.
int AddTraceback(lua_State* lua) {
    if (!lua_isstring(lua, 1) && !luaL_callmeta(lua, 1, "__tostring")) {
        lua_pushfstring(lua, "an error value of type %s", luaL_typename(lua, 1));
    }
    const char* message = lua_tostring(lua, -1);
    // An error that crosses several nested calls keeps its first trace. Level 1 leaves this
    // handler out.
    if (message && !Contains(message, "stack traceback:")) luaL_traceback(lua, lua, message, 1);
    return 1;
}

std::shared_ptr<Machine> MachineOfFunction(const LuaFunction& function) {
    if (!function.IsSet()) throw ScriptError("the script function is missing or has been released");
    return function.GetReference()->Lock();
}

}  // namespace

StackScope::StackScope(std::shared_ptr<Machine> machine)
    : m_Machine(std::move(machine)),
      m_Lua(m_Machine->CallingThread()),
      m_OuterThread(runningThread),
      m_Top(lua_gettop(m_Lua)) {
    // A native call on the direct route runs inside compiled script code, whose Lua stack is not in order.
    if (directCalls > 0) throw ScriptError("a member on the direct route cannot call into scripts");
    // All checks stand before the counter and runningThread change, because a constructor that
    // throws never gets its destructor run.
    if (nesting >= kDeepestNesting || !lua_checkstack(m_Lua, LUA_MINSTACK)) {
        throw ScriptError("stack overflow in calls between scripts and native code");
    }
    m_Machine->ReleaseDropped(m_Lua);
    // No script is running, so no direct call is waiting for its results.
    if (nesting == 0) m_Machine->openDirectCall = 0;
    ++nesting;
    runningThread = m_Lua;
}

// Scopes have to end in reverse order of their creation, or the wrong top and thread would be
// restored.
StackScope::~StackScope() {
    lua_settop(m_Lua, m_Top);
    runningThread = m_OuterThread;
    --nesting;
}

ScriptCall::ScriptCall(std::shared_ptr<Machine> machine) : StackScope(std::move(machine)) {
    if (!PushSlot(State(), Slot::ErrorHandler)) {
        lua_pushcfunction(State(), AddTraceback);
        // A failed PushSlot still leaves one value, which the handler replaces. The copy goes to
        // the slot, and the handler stays at Base() + 1, where Run expects it.
        lua_replace(State(), -2);
        lua_pushvalue(State(), -1);
        StoreSlot(State(), Slot::ErrorHandler);
    }
}

ScriptCall::ScriptCall(const LuaFunction& function) : ScriptCall(MachineOfFunction(function)) {
    PushHandle(State(), function);
}

ScriptCall::ScriptCall(const ScriptTarget& target) : ScriptCall(target.function) {
    // Pushed straight after the function, self becomes its first argument.
    if (target.hasSelf) PushHandle(State(), target.self);
}

void ScriptCall::Run() {
    // With a base of 5, the handler is at 6 and the function at 7; two arguments make the top 9,
    // and 9 - 7 gives 2.
    const int argumentCount = lua_gettop(State()) - FirstIndex();
    const int status = lua_pcall(State(), argumentCount, LUA_MULTRET, Base() + 1);
    // Runs after a failed call too, so it stands before the status test.
    if (IsOutermost()) OnReturnToHost();
    if (status == LUA_OK) return;
    const char* message = lua_tostring(State(), -1);
    throw ScriptError("{0}", message ? message : "unknown script error");
}

void ScriptCall::CheckResult(const Parameter& parameter) const {
    if (FitOf(State(), FirstIndex(), parameter) != Fit::None) return;
    // The ArgumentError is built only for its text, since the fault lies in a result and not in an
    // argument.
    throw ScriptError("bad result of a script function ({0})", ArgumentError(State(), FirstIndex(), parameter).what());
}

}  // namespace engine::script
