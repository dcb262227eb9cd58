#pragma once

struct lua_State;

namespace engine::script {

/// Lua counts the frames of its own stack, but not the native stack that a library function grows when it calls back
/// into a script, as `string.gsub` does with a function, or that a coroutine grows when it resumes another. A script
/// that recurses through one of them would run past the thread's stack and kill the process; these functions end it
/// as Lua ends its own recursion.
///
/// Raises "FILE:LINE: stack overflow", at the innermost script line, when this thread's stack is nearly used up.
void CheckNativeStack(lua_State* lua);

}  // namespace engine::script
