#include "support/script/script_checks.h"

using namespace engine;

namespace {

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

constexpr std::string_view kStartRoutine = R"(
    local body, outcome = ..., {}
    StartCoroutine(function()
        local succeeded, failure = xpcall(body, debug.traceback)
        outcome.isOver, outcome.failure = true, not succeeded and tostring(failure) or nil
    end)
    return outcome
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
    const LuaTable outcome = Lua().Load(kStartRoutine, "fixture").Call(Compile(chunk)).front().AsTable();
    ASSERT_TRUE(RunUntil([&] { return outcome.Get("isOver").IsTruthy(); }, seconds)) << "the routine is still waiting";
    const LuaValue failure = outcome.Get("failure");
    EXPECT_TRUE(failure.IsNil()) << failure.ToString();
}

LuaFunction ScriptChecks::Compile(std::string_view chunk) {
    return Lua().Load(kGiveTestScope, "fixture").Call(Lua().Load(chunk, "test")).front().AsFunction();
}
