/*
 * Starts a Lua function as a coroutine and follows it through a table that the coroutine fills in
 * when the function ends.
 */
#include "support/script/script_run.h"

using namespace engine;

namespace {

// xpcall catches the error inside the coroutine, so `isOver` is set on failure too. The table is
// returned at the first wait, possibly still empty.
constexpr std::string_view kStartRoutine = R"(
    local body, outcome = ..., {}
    StartCoroutine(function()
        local succeeded, failure = xpcall(body, debug.traceback)
        outcome.isOver, outcome.failure = true, not succeeded and tostring(failure) or nil
    end)
    return outcome
)";

}  // namespace

ScriptRun::ScriptRun(LuaState& state, const LuaFunction& body)
    : m_Outcome(state.Load(kStartRoutine, "runner").Call(body).front().AsTable()) {}

bool ScriptRun::IsOver() const {
    // A closed state counts as over, or a loop waiting for the end would never stop; GetFailure
    // then reports the closing.
    return !m_Outcome || m_Outcome.Get("isOver").IsTruthy();
}

std::optional<std::string> ScriptRun::GetFailure() const {
    if (!m_Outcome) return "the Lua state was closed before the script had returned";
    const LuaValue failure = m_Outcome.Get("failure");
    return failure.IsNil() ? std::nullopt : std::optional(failure.AsString());
}
