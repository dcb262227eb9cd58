/*
 * Sends each message, once cleaned by WithoutCredentials, first to the console on stderr and then
 * to the registered listeners. One LogState serves all threads, and its mutex guards the handlers,
 * the notifying flag and the two repeat counters. The counters hold back only console lines;
 * listeners are told of a message even when the console counts it instead. The Try functions and
 * WriteDueRepeatCounts give up when another thread holds the mutex, and the others wait for it.
 */
#include "platform/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <chrono>
#include <mutex>
#include <vector>

#include "platform/base/credentials.h"
#include "platform/base/repeated_errors.h"
#include "platform/base/strings.h"

namespace engine {
namespace {

struct LogState {
    LogState() { console.set_pattern("%H:%M:%S.%e %^%-7l%$ %v"); }

    spdlog::logger console{"console", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    // Recursive, because a listener may log: it enters Write again on the thread that already
    // holds the lock, and a plain mutex would deadlock there.
    std::recursive_mutex mutex;
    // Points into living LogListener objects, which cannot be copied and take their entry out when
    // destroyed.
    std::vector<const LogListener::Handler*> handlers;
    bool isNotifying = false;
    RepeatedErrors repeatedErrors;   // of the console
    RepeatedErrors countedWarnings;  // of the console
};

/// Never freed, since destructors of other statics may still log.
LogState& State() {
    static auto* state = new LogState;
    return *state;
}

// Scripts run on one thread, and only that thread may ask where they are.
thread_local std::function<std::string()> scriptStackProvider;

spdlog::level::level_enum ConsoleLevel(LogLevel level) {
    if (level > LogLevel::Error) return spdlog::level::off;
    if (level == LogLevel::Error) return spdlog::level::err;
    return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::info;
}

// A steady clock, so that setting the system's time neither stretches nor shortens the spans of
// the counters.
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The message goes in as finished text, not as a format string, so braces in it print as they are.
void WriteToConsole(LogLevel level, std::string_view message) {
    State().console.log(ConsoleLevel(level), spdlog::string_view_t(message.data(), message.size()));
}

void WriteCounts(LogLevel level, const std::vector<std::string>& counts) {
    for (const std::string& count : counts) WriteToConsole(level, count);
}

/// With the log's lock held.
void WriteDueCounts(LogState& state, double now) {
    WriteCounts(LogLevel::Error, state.repeatedErrors.TakeDueCounts(now));
    WriteCounts(LogLevel::Warning, state.countedWarnings.TakeDueCounts(now));
}

/// With the log's lock held.
void WriteUncounted(LogState& state, LogLevel level, std::string_view message) {
    // Counts that are due go out before the new message, which keeps the console in order of time.
    // ShouldWrite is asked for errors only, so infos and plain warnings are never held back here.
    const double now = SteadySeconds();
    WriteDueCounts(state, now);
    if (level != LogLevel::Error || state.repeatedErrors.ShouldWrite(message, now)) WriteToConsole(level, message);
}

void NotifyListeners(LogLevel level, std::string_view message) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    if (state.isNotifying) return;  // a listener that logs must not hear itself
    state.isNotifying = true;
    // Goes by index, since a handler may create a LogListener, and the growing vector would
    // invalidate iterators. An exception from a handler is logged while isNotifying is still set,
    // so it reaches the console but no listener, and cannot loop.
    for (size_t i = 0; i < state.handlers.size(); ++i) {
        RunGuarded("log listener", [&] { (*state.handlers[i])(level, message); });
    }
    state.isNotifying = false;
}

}  // namespace

// The lock is released between console and listeners, so another thread's message may come in
// between.
void Log::Write(LogLevel level, std::string_view text) {
    const std::string message = WithoutCredentials(text);
    LogState& state = State();
    {
        const std::lock_guard lock(state.mutex);
        WriteUncounted(state, level, message);
    }
    NotifyListeners(level, message);
}

bool Log::TryWrite(LogLevel level, std::string_view text) {
    const std::string message = WithoutCredentials(text);
    LogState& state = State();
    {
        const std::unique_lock lock(state.mutex, std::try_to_lock);
        if (!lock) return false;
        WriteUncounted(state, level, message);
        NotifyListeners(level, message);  // under the lock already taken, which is the listeners' too
    }
    return true;
}

void Log::CountedWarning(std::string_view kind, std::string_view text) {
    const std::string message = WithoutCredentials(text);
    LogState& state = State();
    {
        const std::lock_guard lock(state.mutex);
        const double now = SteadySeconds();
        WriteDueCounts(state, now);
        // The kind serves as both arguments, so texts that differ only in their numbers, say 40 ms
        // and 55 ms, count as one warning.
        if (state.countedWarnings.ShouldWrite(kind, kind, now)) {
            WriteToConsole(LogLevel::Warning, message);
        }
    }
    NotifyListeners(LogLevel::Warning, message);
}

namespace {

/// With the log's lock held.
void WriteAllCounts(LogState& state) {
    const double now = SteadySeconds();
    WriteCounts(LogLevel::Error, state.repeatedErrors.TakeAllCounts(now));
    WriteCounts(LogLevel::Warning, state.countedWarnings.TakeAllCounts(now));
}

}  // namespace

void Log::WriteRepeatCounts() {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    WriteAllCounts(state);
}

void Log::TryWriteRepeatCounts() {
    LogState& state = State();
    const std::unique_lock lock(state.mutex, std::try_to_lock);
    if (lock) WriteAllCounts(state);
}

// Counts skipped because the lock was taken stay due, and go out with the next message or call.
void Log::WriteDueRepeatCounts() {
    LogState& state = State();
    const std::unique_lock lock(state.mutex, std::try_to_lock);
    if (lock) WriteDueCounts(state, SteadySeconds());
}

void Log::Exception(std::string_view context, const std::exception& exception) {
    // A message that already carries a traceback gets no second one.
    const std::string stack = Contains(exception.what(), "stack traceback") ? "" : ScriptStack();
    Error("{0}: {1}{2}{3}", context, exception.what(), stack.empty() ? "" : "\n", stack);
}

std::string Log::ScriptStack() {
    return scriptStackProvider ? scriptStackProvider() : "";
}

// Sets the provider for the calling thread alone, so call it on the thread that runs the scripts.
void Log::SetScriptStackProvider(std::function<std::string()> provider) {
    scriptStackProvider = std::move(provider);
}

void Log::SetConsoleLevel(LogLevel level) {
    State().console.set_level(ConsoleLevel(level));
}

LogListener::LogListener(Handler handler) : m_Handler(std::move(handler)) {
    const std::lock_guard lock(State().mutex);
    State().handlers.push_back(&m_Handler);
}

// Taking the lock waits for a notification running on another thread, so the handler is not
// destroyed while it is being called there.
LogListener::~LogListener() {
    const std::lock_guard lock(State().mutex);
    std::erase(State().handlers, &m_Handler);
}

}  // namespace engine
