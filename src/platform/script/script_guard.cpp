#include "platform/script/script_guard.h"

#include <atomic>
#include <chrono>

#include "platform/base/log.h"
#include "platform/script/machine/guard.h"
#include "platform/script/machine/machine.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

/// In line mode compiled code checks for a due sample at each new line, so that a sample reaches a loop of one line
/// too. One every 100 ms of processor time.
constexpr const char* kSamplingMode = "li100";
/// A stop interrupts only a frame held this long. Shorter frames end by themselves, and the host stops between two.
constexpr auto kInterruptGrace = std::chrono::milliseconds(250);
/// A frame held longer is reported.
constexpr auto kLongHold = std::chrono::seconds(5);
constexpr int kReportedDepth = 20;
/// Once interrupting, the hook raises the error again at every instruction, so that the first one outside a `pcall`
/// carries it on towards the host.
constexpr int kEveryInstruction = 1;

std::atomic<bool> isInterrupting = false;
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");
std::string interruptedAt;  // while the error is on its way to the host
Clock::time_point frameStart = Clock::now();
bool isLongHoldReported = false;
lua_State* guarded = nullptr;

/// "Main.lua:3", the running line of the innermost script.
std::string PlaceOf(lua_State* lua) {
    size_t length = 0;
    const char* place = luaJIT_profile_dumpstack(lua, "pl", 1, &length);  // not terminated
    return length > 0 ? std::string(place, length) : "a native call";
}

/// As Lua's traceback reads, but without touching the script heap, which the sampler's callback must leave alone.
std::string StackOf(lua_State* lua) {
    size_t length = 0;
    const char* stack = luaJIT_profile_dumpstack(lua, "\tpl\n", kReportedDepth, &length);
    return "stack traceback:\n" + std::string(stack, length > 0 ? length - 1 : 0);  // without the last line's end
}

/// The error names the place where the interrupt found the script, where it held the frame, also when it is raised
/// again further out.
void RaiseInterrupt(lua_State* lua) {
    {
        const std::string text = "interrupted at " + interruptedAt;
        lua_pushlstring(lua, text.data(), text.size());
    }  // nothing of ours is left on the way of the error
    lua_error(lua);
}

void InterruptHook(lua_State* lua, lua_Debug*) {
    if (!interruptedAt.empty()) RaiseInterrupt(lua);
    lua_sethook(lua, nullptr, 0, 0);
}

/// A `pcall` in the script that catches the error leaves the sampler without callbacks until the error reaches the
/// host, so the hook takes over. Compiled loops never call the hook: the compiler is turned off for the rest of the
/// state's life, and its traces are dropped.
void BeginInterrupting(lua_State* lua) {
    interruptedAt = PlaceOf(lua);
    luaJIT_setmode(lua, 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_OFF);
    luaJIT_setmode(lua, 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_FLUSH);
    lua_sethook(lua, InterruptHook, LUA_MASKCOUNT, kEveryInstruction);
    RaiseInterrupt(lua);
}

void ReportLongHold(lua_State* lua) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(kLongHold).count();
    Log::Warning("a script has held this frame for {0} s and goes on, at {1}\n{2}", seconds, PlaceOf(lua),
                 StackOf(lua));
}

void OnSample(void*, lua_State* lua, int, int) {
    const auto held = Clock::now() - frameStart;
    if (isInterrupting && held >= kInterruptGrace) BeginInterrupting(lua);
    if (held >= kLongHold && !std::exchange(isLongHoldReported, true)) ReportLongHold(lua);
}

}  // namespace

void ScriptGuard::Interrupt() {
    isInterrupting = true;
}

void ScriptGuard::EndInterrupts() {
    isInterrupting = false;
    script::OnReturnToHost();
}

void ScriptGuard::BeginFrame() {
    frameStart = Clock::now();
    isLongHoldReported = false;
}

void script::StartGuarding(lua_State* lua) {
    if (guarded) luaJIT_profile_stop(guarded);  // the sampler serves one state at a time
    guarded = lua;
    ScriptGuard::BeginFrame();
    luaJIT_profile_start(lua, kSamplingMode, OnSample, nullptr);
}

void script::OnReturnToHost() {
    if (interruptedAt.empty()) return;
    interruptedAt.clear();
    if (guarded && lua_gethook(guarded) == InterruptHook) lua_sethook(guarded, nullptr, 0, 0);
}

void script::StopGuarding(lua_State* lua) {
    if (guarded != lua) return;
    luaJIT_profile_stop(lua);
    ScriptGuard::EndInterrupts();
    guarded = nullptr;
}

}  // namespace engine
