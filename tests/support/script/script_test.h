#pragma once

#include "support/script/script_checks.h"
#include "support/script/standalone_state.h"

/// An engine and a Lua state with all bindings, routines and beats, but no game: no managers, bundles or scripts.
class ScriptTest : public ScriptChecks {
protected:
    ScriptTest() { OpenLua(); }

    engine::LuaState& Lua() override { return *m_Lua; }

    /// Closes the state that there is, and makes a fresh one.
    void OpenLua() { m_Lua = OpenStandaloneState(); }
    void CloseLua() { m_Lua.reset(); }

private:
    std::unique_ptr<engine::LuaState> m_Lua;
};
