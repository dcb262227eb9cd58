#pragma once

#include <map>
#include <tuple>

#include "platform/script/binder/parameter.h"
#include "platform/script/callback.h"

namespace engine::script {

class Module;

/// The operations of one callback type: of a signature, or of a class of its own over one. `Bridge` makes one for each.
struct CallbackType {
    /// Signatures that differ only in how C++ passes the values are one type to scripts; a named type is only itself.
    bool IsAlike(const CallbackType& other) const;
    /// How errors name the type.
    const std::type_info& Identity() const { return named ? *named : *signature; }

    const std::type_info* signature;
    const std::type_info* named;  // null for the type of a signature
    const std::type_info* result;
    std::span<const Parameter* const> parameters;
    /// An entry that calls the target, or that does nothing when the target has no function.
    std::shared_ptr<const CallbackList::Entry> (*createBridge)(const ScriptTarget& target);
    /// Calls the entries with the arguments from stack position 2 on, and pushes the result.
    void (*callFromScript)(lua_State* lua, const CallbackList& entries);
};

/// A callback as scripts hold it.
struct CallbackValue {
    const CallbackType* type;
    CallbackList entries;
};

/// Turns the Lua functions of one state into typed callbacks, and takes callbacks apart again.
class DelegateFactory {
public:
    using Value = std::shared_ptr<CallbackValue>;

    explicit DelegateFactory(const Module& bindings) : m_Bindings(bindings) {}

    /// Called once the classes are bound, before any script runs.
    void Init() { Register(); }
    /// Fills the table of types from the callback constructors that are bound.
    void Register();

    /// Without a function, the type's shared no-op. Throws `ScriptError` for a type that is not registered.
    Value CreateDelegate(const CallbackType& type, const LuaFunction& func);
    Value CreateDelegate(const CallbackType& type, const LuaFunction& func, const LuaTable& self);

    /// None when no entry is left.
    static Value RemoveDelegate(const CallbackValue& callback, const LuaFunction& func);
    static Value RemoveDelegate(const CallbackValue& callback, const CallbackValue& other);

    /// The bridge to `target`, shared by all callbacks of `type` on it. The type need not be registered.
    CallbackList GetBridge(const CallbackType& type, const ScriptTarget& target);
    /// The callback's entries for use as `type`; none when it is of another type.
    std::optional<CallbackList> Convert(const CallbackValue& callback, const CallbackType& type);

private:
    struct DelegateCreate {
        Value noOp;  // made on first use
    };
    /// The type, the function, the self and whether self is passed. A live bridge keeps its function and self, so no
    /// other value can come to have their identities.
    using BridgeKey = std::tuple<const CallbackType*, const void*, const void*, bool>;

    static constexpr size_t kFirstSweepSize = 256;

    DelegateCreate& GetCreator(const CallbackType& type);
    Value Create(const CallbackType& type, const ScriptTarget& target);
    void SweepBridges();

    const Module& m_Bindings;
    std::map<const CallbackType*, DelegateCreate> dict;
    std::map<BridgeKey, std::weak_ptr<const CallbackList::Entry>> m_Bridges;
    size_t m_SweepSize = kFirstSweepSize;
};

}  // namespace engine::script
