/*
 * Forwards to the Lua state that the LuaManager instance holds at the moment of the call, and
 * keeps no pointer between calls.
 */
#include "services/utilities/script_heap.h"

#include "core/lua/lua_manager.h"
#include "platform/script/lua_state.h"

namespace {

engine::LuaState* GameState() {
    const auto host = OrvoFramework::LuaManager::GetInst();
    return host ? host->GetState() : nullptr;
}

}  // namespace

std::int64_t ScriptHeap::Bytes() {
    return GameState() ? GameState()->GetMemoryBytes() : 0;
}

void ScriptHeap::Collect() {
    if (GameState()) GameState()->CollectGarbage();
}
