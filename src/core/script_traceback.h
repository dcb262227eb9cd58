#pragma once

#include "platform/base/log.h"

/// Follows a failure that points at a script caller with that script's stack. Outside scripts it writes nothing.
inline void LogScriptTraceback(engine::LogLevel level) {
    if (const std::string stack = engine::Log::ScriptStack(); !stack.empty()) engine::Log::Write(level, stack);
}
