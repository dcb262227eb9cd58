#pragma once

struct lua_State;

namespace engine::script {

/// Watches the state from now on, in place of any other; LuaJIT samples one state at a time.
void StartGuarding(lua_State* lua);
/// After the outermost call into scripts: the interrupted script has ended. A script that holds a frame later is
/// interrupted again, until `ScriptGuard::EndInterrupts`.
void OnReturnToHost();
/// Before the state closes.
void StopGuarding(lua_State* lua);

}  // namespace engine::script
