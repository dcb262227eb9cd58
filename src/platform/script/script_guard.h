#pragma once

// Keeps a runaway script from holding the client. The newest Lua state is watched by LuaJIT's sampling profiler in
// line mode, whose checks compiled loops make too: a stop interrupts whatever script runs, and a frame that a script
// holds for long is reported while it goes on.
namespace engine::ScriptGuard {

/// Interrupts a script that holds the frame, with an error that names where it was, raised again until it reaches the
/// host, so that a `pcall` cannot keep the script going. Until `EndInterrupts`, any script that holds a frame for a
/// quarter of a second is interrupted so. Safe in a signal handler.
void Interrupt();
/// Lets scripts run undisturbed again, as those of the shutdown should.
void EndInterrupts();

/// Marks the start of a frame, from which a script's hold on it is timed. The host calls it as each frame begins.
void BeginFrame();

}  // namespace engine::ScriptGuard
