#pragma once

#include <exception>
#include <functional>
#include <string>

#include "platform/base/format.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The one log. Texts take the arguments of `Format`: `Log::Warning("no bundle {0}", name)`. Safe on any thread.
///
/// The console writes an error that comes again from the same place within ten seconds only once, and then counts it:
/// "… 515 times more in the last 10 s" (`RepeatedErrors`). Listeners hear every message as it comes. Console and
/// listeners alike have each web address of a message without its user and password (`WithoutCredentials`).
namespace Log {

void Write(LogLevel level, std::string_view message);

template <class... Args>
void Info(std::string_view text, const Args&... args) {
    Write(LogLevel::Info, FormatLeniently(text, {FormatArg(args)...}));
}

template <class... Args>
void Warning(std::string_view text, const Args&... args) {
    Write(LogLevel::Warning, FormatLeniently(text, {FormatArg(args)...}));
}

template <class... Args>
void Error(std::string_view text, const Args&... args) {
    Write(LogLevel::Error, FormatLeniently(text, {FormatArg(args)...}));
}

/// A warning that may come every frame, such as that of a slow frame, counted as errors are: the first of its kind is
/// written whole, and the others within ten seconds are counted on one line, which begins with the kind.
void CountedWarning(std::string_view kind, std::string_view message);

/// As `Write`, but writes nothing and gives false while another thread is writing, so that a watchdog is never held.
bool TryWrite(LogLevel level, std::string_view message);

/// Logs a caught exception as an error, with the script stack. `context` says what was running.
void Exception(std::string_view context, const std::exception& exception);

/// Where the running script is; empty outside scripts.
std::string ScriptStack();
void SetScriptStackProvider(std::function<std::string()> provider);

/// Writes the counts of repeated errors that are not written yet, as the program ends.
void WriteRepeatCounts();
/// The same, unless another thread is writing; for a watchdog that ends the program.
void TryWriteRepeatCounts();
/// Writes the counts whose ten seconds are over, so that they come on time also when nothing else is logged. A timer
/// calls it; it writes nothing while another thread is writing.
void WriteDueRepeatCounts();

/// Messages below this level are kept from the console; listeners still hear them.
void SetConsoleLevel(LogLevel level);

}  // namespace Log

/// Hears every message for as long as it lives, on the thread that wrote it.
class LogListener {
public:
    using Handler = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Handler handler);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Handler m_Handler;
};

/// Runs `call`; an exception ends only that call and is logged. Returns whether it ran through.
template <class Call>
bool RunGuarded(std::string_view context, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& exception) {
        Log::Exception(context, exception);
        return false;
    }
}

}  // namespace engine
