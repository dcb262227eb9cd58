#include "platform/script/machine/native_stack.h"

#include <pthread.h>

#include <algorithm>
#include <cstdint>
#include <lua.hpp>
#include <string_view>

namespace engine::script {
namespace {

/// What is kept back for the error itself: its handler, the traceback and the unwinding run on top of the deepest
/// frame.
constexpr std::uintptr_t kReserve = 1024 * 1024;
/// A thread with a small stack keeps a part of it back instead.
constexpr std::uintptr_t kReserveShare = 4;

/// The lowest address that a native call may reach on this thread; the stack grows down towards it.
std::uintptr_t FindStackLimit() {
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0) return 0;
    void* lowest = nullptr;
    size_t size = 0;
    const int found = pthread_attr_getstack(&attributes, &lowest, &size);
    pthread_attr_destroy(&attributes);
    if (found != 0) return 0;
    return reinterpret_cast<std::uintptr_t>(lowest) + std::min<std::uintptr_t>(kReserve, size / kReserveShare);
}

thread_local const std::uintptr_t stackLimit = FindStackLimit();

/// The client's own scripts, such as the checks of lua/native_calls.lua, are left out of the place.
constexpr std::string_view kOwnScripts = "@engine/";

/// Where the innermost line of the game's scripts is, as Lua's own errors begin: "Main.lua:3: ", or nothing.
void PushInnermostPlace(lua_State* lua) {
    lua_Debug frame;
    for (int level = 0; lua_getstack(lua, level, &frame); ++level) {
        if (!lua_getinfo(lua, "Sl", &frame) || frame.currentline <= 0) continue;
        if (!std::string_view(frame.source).starts_with(kOwnScripts)) {
            lua_pushfstring(lua, "%s:%d: ", frame.short_src, frame.currentline);
            return;
        }
    }
    lua_pushliteral(lua, "");
}

}  // namespace

void CheckNativeStack(lua_State* lua) {
    if (reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)) >= stackLimit) return;
    PushInnermostPlace(lua);
    lua_pushliteral(lua, "stack overflow");
    lua_concat(lua, 2);
    lua_error(lua);
}

}  // namespace engine::script
