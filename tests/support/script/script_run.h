#pragma once

#include "platform/script/lua_state.h"

/// A function that runs as a script routine, with how it ended.
class ScriptRun {
public:
    /// Runs `body` up to its first wait.
    ScriptRun(engine::LuaState& state, const engine::LuaFunction& body);

    bool IsOver() const;
    /// The error with its traceback; none while it runs and after it has returned.
    std::optional<std::string> GetFailure() const;

private:
    engine::LuaTable m_Outcome;
};
