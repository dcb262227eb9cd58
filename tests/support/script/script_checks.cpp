/*
 * Compiles Lua chunks into a test environment and runs them, turning script errors into test
 * failures or into text. The chunks pass through Compile, and are then called directly or, when
 * they may wait, handed to a ScriptRun while frames go by.
 */
#include "support/script/script_checks.h"

#include "support/script/script_run.h"

using namespace engine;

namespace {

// A name is looked up in _G first, with rawget to pass by any metatable there, and compared with
// nil so that a global `false` counts. Assignments go to _G, so they outlast the chunk. Level 2
// puts the error at the line that called check.
constexpr std::string_view kGiveTestScope = R"(
    local function check(actual, expected)
        local areNumbers = type(actual) == "number" and type(expected) == "number"
        if actual == expected or (areNumbers and math.abs(actual - expected) < 0.001) then return end
        error("expected " .. tostring(expected) .. ", got " .. tostring(actual), 2)
    end
    local function lookUp(_, name)
        local value = rawget(_G, name)
        if value == nil then return OrvoEngine[name] end
        return value
    end
    return setfenv(..., setmetatable({ check = check }, { __index = lookUp, __newindex = _G }))
)";

}  // namespace

LuaValue ScriptChecks::RunLua(std::string_view chunk) {
    try {
        const LuaValues results = Compile(chunk).Call();
        return results.empty() ? LuaValue() : results.front();
    } catch (const ScriptError& error) {
        ADD_FAILURE() << error.what();
        return {};
    }
}

LuaValue ScriptChecks::Eval(std::string_view expression) {
    return RunLua("return " + std::string(expression));
}

std::string ScriptChecks::ErrorOf(std::string_view chunk) {
    try {
        Compile(chunk).Call();
        return {};
    } catch (const ScriptError& error) {
        return error.what();
    }
}

void ScriptChecks::RunLuaRoutine(std::string_view chunk, double seconds) {
    const ScriptRun run(Lua(), Compile(chunk));
    // The assertion returns on a timeout, so the failure is read only from a routine that is over.
    ASSERT_TRUE(RunUntil([&] { return run.IsOver(); }, seconds)) << "the routine is still waiting";
    if (const auto failure = run.GetFailure()) ADD_FAILURE() << *failure;
}

LuaFunction ScriptChecks::Compile(std::string_view chunk) {
    return Lua().Load(kGiveTestScope, "fixture").Call(Lua().Load(chunk, "test")).front().AsFunction();
}
