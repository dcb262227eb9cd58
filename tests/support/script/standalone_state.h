#pragma once

#include "platform/script/lua_state.h"

/// A Lua state with all bindings, routines and beats that is not the game's. The engine must be running.
std::unique_ptr<engine::LuaState> OpenStandaloneState();
