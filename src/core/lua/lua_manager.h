#pragma once

#include "core/framework/manager.h"
#include "platform/script/handles.h"

namespace engine {
class LuaState;
class ScriptBeats;
}  // namespace engine

namespace OrvoFramework {

class LuaLoader;

/// Hosts the client's one Lua machine.
class LuaManager : public Manager {
public:
    /// The one that the facade holds; none before the start-up.
    static Ref<LuaManager> GetInst();

    /// Makes a fresh machine, in place of any that there is, and runs "Main.lua". Throws when that fails.
    void InitStart();
    void Close();
    /// Null outside `InitStart` and `Close`.
    engine::LuaState* GetState() const { return lua.get(); }

    /// These two throw when the script fails or there is no machine.
    void DoFile(const std::string& filename);
    void Require(const std::string& filename);
    /// Throws when the chunk fails; does nothing without a machine.
    void DoString(std::string_view chunk);
    /// Calls a global function by its dotted name. None when it is missing, or when it fails, which is logged.
    std::optional<engine::LuaValues> CallFunction(std::string_view funcName, const engine::LuaValues& args = {});
    void LuaGC();

    void AttachProfiler();
    void DetachProfiler();

private:
    void OnDestroy() override { Close(); }
    engine::LuaState& RequireState() const;
    void CreateState();

    std::shared_ptr<engine::LuaState> lua;
    std::shared_ptr<LuaLoader> loader;
    Ref<engine::ScriptBeats> loop;
    engine::LuaTable profiler;
};

}  // namespace OrvoFramework
