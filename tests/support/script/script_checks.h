#pragma once

#include "platform/script/lua_state.h"
#include "support/engine/engine_test.h"

/// An engine test that runs Lua. The chunks see the tables of `OrvoEngine` without the prefix, and
/// `check(actual, expected)`, which takes numbers within 0.001 as equal.
class ScriptChecks : public EngineTest {
protected:
    virtual engine::LuaState& Lua() = 0;

    /// A Lua error fails the test, with its text. Gives the chunk's first result.
    engine::LuaValue RunLua(std::string_view chunk);
    /// The value of an expression.
    engine::LuaValue Eval(std::string_view expression);
    /// The text of the error that the chunk raises; empty when it raises none.
    std::string ErrorOf(std::string_view chunk);
    /// Runs the chunk as a script routine, which may wait, and steps frames until it has returned.
    void RunLuaRoutine(std::string_view chunk, double seconds = 30);
    void SetGlobal(std::string_view name, const engine::LuaValue& value) { Lua().SetGlobal(name, value); }

private:
    engine::LuaFunction Compile(std::string_view chunk);
};
