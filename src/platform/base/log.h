#pragma once

#include <exception>
#include <functional>
#include <string>

#include "platform/base/format.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The one log. Texts take the arguments of `Format`: `Log::Warning("no bundle {0}", name)`. Safe on any thread.
///
/// The console writes an error that comes again with the same text within ten seconds only once, and then counts it:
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

/// Logs a caught exception as an error, with the script stack. `context` says what was running.
void Exception(std::string_view context, const std::exception& exception);

/// Where the running script is; empty outside scripts.
std::string ScriptStack();
void SetScriptStackProvider(std::function<std::string()> provider);

/// Writes the counts of repeated errors that are not written yet, as the program ends.
void WriteRepeatCounts();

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
