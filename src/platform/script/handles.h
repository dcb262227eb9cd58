#pragma once

#include <span>

#include "platform/base/log.h"
#include "platform/script/lua_value.h"
#include "platform/script/script_error.h"

namespace engine {

/// A counted reference to a value inside a Lua state. The value is released when its last handle goes. A handle may
/// outlive its state: it then tests false, and using it throws `ScriptError`.
class LuaHandle {
public:
    LuaHandle() = default;
    LuaHandle(std::nullptr_t) {}
    explicit LuaHandle(std::shared_ptr<const script::Reference> reference) : m_Reference(std::move(reference)) {}

    /// Whether it holds a value of a state that is still open.
    explicit operator bool() const;
    /// Whether it was given a value, even if that value's state is closed now.
    bool IsSet() const { return m_Reference != nullptr; }
    /// Lets go of the value. Copies of this handle keep it.
    void Dispose() { m_Reference.reset(); }

    /// Handles to one Lua value are equal.
    bool operator==(const LuaHandle& other) const;
    /// Stands for the Lua value, as a key, for as long as a handle holds it. Null for none.
    const void* GetIdentity() const;

    const std::shared_ptr<const script::Reference>& GetReference() const { return m_Reference; }

private:
    std::shared_ptr<const script::Reference> m_Reference;
};

class LuaTable : public LuaHandle {
public:
    using LuaHandle::LuaHandle;

    LuaValue Get(const LuaValue& key) const;
    void Set(const LuaValue& key, const LuaValue& value) const;
    int Length() const;
    /// The values at 1, 2, ... `Length()`.
    LuaValues ToArray() const;
    /// Every key with its value, in no particular order.
    std::vector<std::pair<LuaValue, LuaValue>> Pairs() const;
};

/// Calls are protected and re-entrant, and the called function may drop the handle that calls it.
class LuaFunction : public LuaHandle {
public:
    using LuaHandle::LuaHandle;

    /// Throws `ScriptError` when the function fails or there is none.
    LuaValues CallWith(std::span<const LuaValue> arguments) const;

    template <class... Args>
    LuaValues Call(Args&&... arguments) const {
        const std::array<LuaValue, sizeof...(Args)> values = {LuaValue(std::forward<Args>(arguments))...};
        return CallWith(values);
    }

    /// Passes `self` first when there is one, and leaves it out otherwise.
    template <class... Args>
    LuaValues CallOn(const LuaTable& self, Args&&... arguments) const {
        return self.IsSet() ? Call(self, std::forward<Args>(arguments)...) : Call(std::forward<Args>(arguments)...);
    }

    /// Does nothing without a function, and logs a failure in place of throwing it.
    template <class... Args>
    void TryCall(Args&&... arguments) const {
        if (*this) RunGuarded("script function", [&] { Call(std::forward<Args>(arguments)...); });
    }
};

}  // namespace engine
