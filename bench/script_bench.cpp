#include <benchmark/benchmark.h>

#include <lua.hpp>

#include "binding/binding.h"
#include "platform/scene/engine.h"
#include "platform/script/lua_state.h"

namespace engine {
namespace {

constexpr int kCallsPerLoop = 10'000;
constexpr const char* kCallBody = "obj:Method(1)";

struct Counter {
    void Method(int amount) { total += amount; }
    int GetTotal() const { return total % kCallsPerLoop; }

    unsigned total = 0;
};

class Tally : public Component, public Counter {};
class DerivedTally : public Tally {};

void RunLoop(benchmark::State& state, LuaState& lua, std::string_view body) {
    const std::string chunk = Format(
        "local obj, transform, Vector3, sum = obj, transform, OrvoEngine and OrvoEngine.Vector3, 0\n"
        "for i = 1, {0} do {1} end\n"
        "return sum",
        kCallsPerLoop, body);
    const LuaFunction loop = lua.Load(chunk, "loop");
    for (auto _ : state) loop.Call();
    state.SetItemsProcessed(state.iterations() * kCallsPerLoop);
}

void RunThroughBinder(benchmark::State& state, std::string_view body) {
    const Engine engine(std::make_shared<VirtualClock>());
    Log::SetConsoleLevel(LogLevel::Warning);
    LuaState lua;
    lua.GetBindings()
        .Class<Tally, Component>("Tally")
        .Method("Method", Direct(&Tally::Method))
        .Property("total", Direct(&Tally::GetTotal));
    lua.GetBindings().Class<DerivedTally, Tally>("DerivedTally");
    LuaBinder::Bind(lua);

    const auto object = GameObject::Create();
    lua.SetGlobal("obj", object->AddComponent<DerivedTally>());
    lua.SetGlobal("transform", object->transform());
    RunLoop(state, lua, body);
}

int CallMethodByHand(lua_State* lua) {
    static_cast<Counter*>(luaL_checkudata(lua, 1, "Counter"))->Method(static_cast<int>(luaL_checkinteger(lua, 2)));
    return 0;
}

/// The yardstick of all the cases: one method bound with the Lua C API, with a table as `__index`.
void RunByHand(benchmark::State& state) {
    LuaState lua;
    lua_State* raw = lua.GetRawState();
    new (lua_newuserdata(raw, sizeof(Counter))) Counter;
    luaL_newmetatable(raw, "Counter");
    lua_newtable(raw);
    lua_pushcfunction(raw, CallMethodByHand);
    lua_setfield(raw, -2, "Method");
    lua_setfield(raw, -2, "__index");
    lua_setmetatable(raw, -2);
    lua_setglobal(raw, "obj");
    RunLoop(state, lua, kCallBody);
}

void script_call(benchmark::State& state) {
    RunThroughBinder(state, kCallBody);
}
BENCHMARK(script_call);
BENCHMARK(RunByHand)->Name("script_call_baseline");

void script_get(benchmark::State& state) {
    RunThroughBinder(state, "sum = sum + obj.total");
}
BENCHMARK(script_get);
BENCHMARK(RunByHand)->Name("script_get_baseline");

void script_position(benchmark::State& state) {
    RunThroughBinder(state, "transform.localPosition = Vector3.New(i, 1, 2)");
}
BENCHMARK(script_position);
BENCHMARK(RunByHand)->Name("script_position_baseline");

void script_position_get(benchmark::State& state) {
    RunThroughBinder(state, "local p = transform.localPosition; sum = sum + p.x");
}
BENCHMARK(script_position_get);
BENCHMARK(RunByHand)->Name("script_position_get_baseline");

}  // namespace
}  // namespace engine
