#include "pack/lua_syntax.h"

#include <lua.hpp>
#include <memory>

#include "platform/base/error.h"
#include "platform/base/strings.h"

using namespace engine;

namespace pack {
namespace {

constexpr std::string_view kLuaSuffix = ".lua";

struct CloseState {
    void operator()(lua_State* lua) const { lua_close(lua); }
};

}  // namespace

bool IsLuaScript(const std::string& path) {
    return ToLower(path).ends_with(kLuaSuffix);
}

void CheckLuaSyntax(const std::string& source, const Bytes& script) {
    // A bare state: no library is opened, since nothing is run.
    const std::unique_ptr<lua_State, CloseState> state(luaL_newstate());
    if (!state) throw Error("there is no memory for a Lua state to check {0}", source);
    lua_State* lua = state.get();
    // The "@" makes Lua name the chunk as it stands, as the client does.
    const std::string chunkName = "@" + source;
    // The client skips a byte order mark before it compiles, and so does the check.
    const std::string_view text = WithoutByteOrderMark(AsText(script));
    const int status = luaL_loadbuffer(lua, text.data(), text.size(), chunkName.c_str());
    if (status == 0) return;
    const char* message = lua_tostring(lua, -1);
    throw ContentError("{0}", message ? message : source + ": the Lua compiler gave no reason");
}

}  // namespace pack
