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

/// Marks a native library call that never calls back into scripts, such as `socket.sleep`, for as long as it runs:
/// its script's stack then stays as it is, and the watchdog may read from its thread where the call was made.
class HeldCallMark {
public:
    HeldCallMark(lua_State* lua, const char* name);
    ~HeldCallMark();
    HeldCallMark(const HeldCallMark&) = delete;
    HeldCallMark& operator=(const HeldCallMark&) = delete;
};

}  // namespace engine::script
