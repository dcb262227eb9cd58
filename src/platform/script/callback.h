#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/script/handles.h"

namespace engine {

/// The Lua function behind a callback entry.
struct ScriptTarget {
    LuaFunction function;
    LuaTable self;
    bool hasSelf = false;  // then self goes first, even when it is nil
};

/// The entries of a callback, whatever its signature.
class CallbackList {
public:
    struct Entry {
        ScriptTarget script;  // without a function in a native entry
        const void* key = nullptr;
        bool isBridge = false;  // made by the script layer: calls `script`, or does nothing
    };
    using Entries = std::vector<std::shared_ptr<const Entry>>;

    CallbackList() = default;
    explicit CallbackList(std::shared_ptr<const Entry> entry);

    explicit operator bool() const { return m_Entries != nullptr; }
    bool operator==(const CallbackList& other) const;
    Entries GetEntries() const { return m_Entries ? *m_Entries : Entries(); }
    /// Whether it has entries and none of them belongs to a closed Lua state.
    bool IsAlive() const;
    /// Stands for the last entry, as a key. Callbacks made from one Lua function and self have the same.
    const void* GetIdentity() const { return m_Entries ? m_Entries->back().get() : nullptr; }

    void Append(const CallbackList& other);
    /// Takes out the first entry that calls `function`, whatever its self.
    void RemoveFunction(const LuaFunction& function);
    /// For a script callback, takes out the first entry with its function and self; for a native one, the last run of
    /// its entries.
    void Remove(const CallbackList& other);
    /// Takes out every entry that was made with `key`.
    void RemoveKey(const void* key);

protected:
    std::shared_ptr<const Entries> m_Entries;  // replaced on change, so that a call walks a snapshot

private:
    void Erase(Entries::const_iterator first, size_t count);
    void Replace(Entries entries);
};

template <class Signature>
class Callback;

/// A typed multicast callback that native code and scripts can both fill. Entries run in order and the last gives the
/// result; an exception ends the call and reaches the caller. Calling an empty one does nothing and gives zero.
template <class Result, class... Args>
class Callback<Result(Args...)> : public CallbackList {
public:
    struct TypedEntry : Entry {
        std::function<Result(Args...)> call;
    };

    Callback() = default;
    Callback(std::nullptr_t) {}
    /// `key`, usually the listening object, lets `RemoveKey` find the entry again.
    template <class Function>
    requires(!std::is_base_of_v<CallbackList, Function> && std::is_invocable_r_v<Result, Function&, Args...>)
        Callback(Function function, const void* key = nullptr) {
        auto entry = std::make_shared<TypedEntry>(TypedEntry{{{}, key}, std::move(function)});
        if (entry->call) Append(CallbackList(std::move(entry)));
    }

    /// `entries` must have been made for this signature.
    static Callback FromEntries(const CallbackList& entries) {
        Callback callback;
        callback.Append(entries);
        return callback;
    }

    Callback& operator+=(const Callback& other) {
        Append(other);
        return *this;
    }
    Callback& operator-=(const Callback& other) {
        Remove(other);
        return *this;
    }

    Result operator()(Args... arguments) const {
        const auto snapshot = m_Entries;
        if (!snapshot) return Result();
        for (size_t i = 0; i + 1 < snapshot->size(); ++i) Typed(*(*snapshot)[i]).call(arguments...);
        return Typed(*snapshot->back()).call(arguments...);
    }

private:
    static const TypedEntry& Typed(const Entry& entry) { return static_cast<const TypedEntry&>(entry); }
};

template <class... Args>
using Action = Callback<void(Args...)>;

}  // namespace engine
