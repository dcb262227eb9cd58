#include "platform/script/script_guard.h"

#include <atomic>
#include <mutex>
#include <thread>

#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/script/machine/guard.h"
#include "platform/script/machine/machine.h"

namespace engine {
namespace {

using Clock = ScriptGuard::Clock;

/// In line mode compiled code checks for a due sample at each new line, so that a sample reaches a loop of one line
/// too. One every 100 ms of processor time.
constexpr const char* kSamplingMode = "li100";
/// A stop interrupts only a frame held this long. Shorter frames end by themselves, and the host stops between two.
constexpr auto kInterruptGrace = std::chrono::milliseconds(250);
constexpr int kReportedDepth = 20;
/// Once interrupting, the hook raises the error again at every instruction, so that the first one outside a `pcall`
/// carries it on towards the host.
constexpr int kEveryInstruction = 1;
constexpr Clock::rep kNotStopped = 0;

std::atomic<bool> isInterrupting = false;
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");
std::atomic<Clock::rep> stoppedAt = kNotStopped;
static_assert(std::atomic<Clock::rep>::is_always_lock_free, "set from a signal handler");
std::string interruptedAt;  // while the error is on its way to the host
lua_State* guarded = nullptr;

// The frame, as the watchdog reads it from its thread.
std::atomic<std::uint64_t> frameNumber = 0;
std::atomic<Clock::rep> frameStart = Clock::now().time_since_epoch().count();
std::atomic<bool> isLongHoldReported = false;

/// The place of the last sample, and the frame it was taken in.
struct SeenPlace {
    std::mutex mutex;
    std::string place;
    std::uint64_t frame = 0;
};
SeenPlace& Seen() {
    static auto* seen = new SeenPlace;  // never freed, as the watchdog may read it as the program ends
    return *seen;
}

/// The native call marked by `HeldCallMark`. Its thread marks and unmarks; the watchdog takes it for reading.
enum class Mark { None, Held, BeingRead };
std::atomic<Mark> heldCall = Mark::None;
lua_State* heldCallThread = nullptr;
const char* heldCallName = nullptr;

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

/// The innermost script line of a stack that stands still, read without changing anything of the state.
std::string CallerOf(lua_State* lua) {
    lua_Debug frame;
    for (int level = 0; lua_getstack(lua, level, &frame); ++level) {
        if (lua_getinfo(lua, "Sl", &frame) && frame.currentline > 0) {
            return Format("{0}:{1}", frame.short_src, frame.currentline);
        }
    }
    return "a native caller";
}

std::optional<std::string> DescribeHeldCall() {
    Mark held = Mark::Held;
    if (!heldCall.compare_exchange_strong(held, Mark::BeingRead, std::memory_order_acquire)) return std::nullopt;
    std::string description = Format("at {0}, in the native call {1}", CallerOf(heldCallThread), heldCallName);
    heldCall.store(Mark::Held, std::memory_order_release);
    return description;
}

Clock::duration HeldSoFar() {
    return Clock::now() - Clock::time_point(Clock::duration(frameStart.load()));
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
void BeginInterrupting(lua_State* lua, std::string place) {
    interruptedAt = std::move(place);
    luaJIT_setmode(lua, 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_OFF);
    luaJIT_setmode(lua, 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_FLUSH);
    lua_sethook(lua, InterruptHook, LUA_MASKCOUNT, kEveryInstruction);
    RaiseInterrupt(lua);
}

void ReportLongHold(lua_State* lua, const std::string& place) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(ScriptGuard::kLongHold).count();
    Log::Warning("a script has held this frame for {0} s and goes on, at {1}\n{2}", seconds, place, StackOf(lua));
}

void RememberPlace(const std::string& place) {
    SeenPlace& seen = Seen();
    const std::lock_guard lock(seen.mutex);
    seen.place = place;
    seen.frame = frameNumber;
}

void OnSample(void*, lua_State* lua, int, int) {
    const auto held = HeldSoFar();
    std::string place = PlaceOf(lua);
    RememberPlace(place);
    if (held >= ScriptGuard::kLongHold && ScriptGuard::TakeLongHoldReport()) ReportLongHold(lua, place);
    if (isInterrupting && held >= kInterruptGrace) BeginInterrupting(lua, std::move(place));
}

}  // namespace

void ScriptGuard::Interrupt() {
    if (isInterrupting.exchange(true)) return;
    stoppedAt = Clock::now().time_since_epoch().count();
}

void ScriptGuard::EndInterrupts() {
    isInterrupting = false;
    script::OnReturnToHost();
}

void ScriptGuard::BeginFrame() {
    frameStart = Clock::now().time_since_epoch().count();
    isLongHoldReported = false;
    ++frameNumber;
}

ScriptGuard::FrameState ScriptGuard::ReadFrame() {
    FrameState state;
    state.frame = frameNumber;
    state.start = Clock::time_point(Clock::duration(frameStart.load()));
    if (const Clock::rep stopped = stoppedAt; stopped != kNotStopped) {
        state.stoppedAt = Clock::time_point(Clock::duration(stopped));
    }
    state.isInterrupting = isInterrupting;
    return state;
}

bool ScriptGuard::TakeLongHoldReport() {
    return !isLongHoldReported.exchange(true);
}

std::string ScriptGuard::DescribeHold() {
    if (auto call = DescribeHeldCall()) return std::move(*call);
    SeenPlace& seen = Seen();
    const std::lock_guard lock(seen.mutex);
    if (seen.frame == frameNumber && !seen.place.empty()) return "last seen at " + seen.place;
    return "where no script line could be seen: in a finaliser, a hook or a profiler of the script's own, or in native "
           "code";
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

script::HeldCallMark::HeldCallMark(lua_State* lua, const char* name) {
    heldCallThread = lua;
    heldCallName = name;
    heldCall.store(Mark::Held, std::memory_order_release);
}

script::HeldCallMark::~HeldCallMark() {
    // The stack may change once the mark is gone, so a reading that has begun ends first.
    for (Mark held = Mark::Held; !heldCall.compare_exchange_weak(held, Mark::None); held = Mark::Held) {
        std::this_thread::yield();
    }
}

}  // namespace engine
