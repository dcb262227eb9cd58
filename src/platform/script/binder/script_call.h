#pragma once

#include "platform/script/binder/stack.h"

namespace engine::script {

class Machine;

/// Lets native code use a machine's stack. It keeps the machine in memory, and restores the top on every way out.
class StackScope {
public:
    explicit StackScope(std::shared_ptr<Machine> machine);
    ~StackScope();
    StackScope(const StackScope&) = delete;
    StackScope& operator=(const StackScope&) = delete;

    lua_State* State() const { return m_Lua; }

protected:
    int Base() const { return m_Top; }
    /// Whether no script was running when the scope began.
    bool IsOutermost() const { return m_OuterThread == nullptr; }

private:
    std::shared_ptr<Machine> m_Machine;
    lua_State* m_Lua;
    lua_State* m_OuterThread;
    int m_Top;
};

/// One protected call: push the arguments, `Run`, and read the results.
class ScriptCall : public StackScope {
public:
    /// The caller pushes the function itself.
    explicit ScriptCall(std::shared_ptr<Machine> machine);
    explicit ScriptCall(const LuaFunction& function);
    explicit ScriptCall(const ScriptTarget& target);

    /// Throws `ScriptError` with the Lua error's text and stack.
    void Run();

    LuaValues Results() const { return ReadRest(State(), FirstIndex()); }

    template <class T>
    T Result() const {
        CheckResult(StackOf<T>::kParameter);
        return StackOf<T>::Read(State(), FirstIndex());
    }

private:
    /// Where the function stands, above the error handler, and afterwards its first result.
    int FirstIndex() const { return Base() + 2; }
    void CheckResult(const Parameter& parameter) const;
};

}  // namespace engine::script
