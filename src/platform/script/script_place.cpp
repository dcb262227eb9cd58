#include "platform/script/script_place.h"

#include <lua.hpp>

#include "platform/script/binder/primitives.h"

namespace engine {

std::string RunningScriptPlace() {
    lua_State* const lua = script::runningThread;
    if (!lua) return {};
    lua_Debug frame;
    // Native functions on the way have no line; the first frame that has one is the script's.
    for (int level = 0; lua_getstack(lua, level, &frame); ++level) {
        if (lua_getinfo(lua, "Sl", &frame) && frame.currentline > 0) {
            return std::string(frame.short_src) + ":" + std::to_string(frame.currentline);
        }
    }
    return {};
}

}  // namespace engine
