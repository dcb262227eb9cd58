/*
 * Turns Lua functions into callbacks by way of bridges, which are entries cached by type,
 * function, self and whether self is passed. Asking again for the same target gives the same entry
 * while a callback still holds it, so lists can compare entries by pointer. The cache holds weak
 * pointers and leaves ownership to the callbacks. Register must run before CreateDelegate, whereas
 * GetBridge and Convert do not consult the registered types.
 */
#include "platform/script/delegate_factory.h"

#include "platform/script/binder/module.h"

namespace engine::script {
namespace {

DelegateFactory::Value ValueOrNone(CallbackValue callback) {
    return callback.entries ? std::make_shared<CallbackValue>(std::move(callback)) : nullptr;
}

}  // namespace

// Types of plain signatures all have a null `named`, so the result and the parameters decide
// between them.
bool CallbackType::IsAlike(const CallbackType& other) const {
    const auto areAlike = [](const Parameter* a, const Parameter* b) { return a->IsAlike(*b); };
    return named == other.named && result == other.result && std::ranges::equal(parameters, other.parameters, areAlike);
}

void DelegateFactory::Register() {
    // Clearing also drops the cached no-ops. A type that is bound more than once still gets a
    // single entry.
    dict.clear();
    for (const CallbackType* type : m_Bindings.GetCallbackTypes()) dict.try_emplace(type);
}

DelegateFactory::Value DelegateFactory::CreateDelegate(const CallbackType& type, const LuaFunction& func) {
    return Create(type, {func, {}, false});
}

DelegateFactory::Value DelegateFactory::CreateDelegate(const CallbackType& type, const LuaFunction& func,
                                                       const LuaTable& self) {
    return Create(type, {func, self, true});
}

DelegateFactory::Value DelegateFactory::RemoveDelegate(const CallbackValue& callback, const LuaFunction& func) {
    // The removal works on a copy, so other holders of `callback` keep their entries.
    CallbackValue rest = callback;
    rest.entries.RemoveFunction(func);
    return ValueOrNone(std::move(rest));
}

DelegateFactory::Value DelegateFactory::RemoveDelegate(const CallbackValue& callback, const CallbackValue& other) {
    CallbackValue rest = callback;
    rest.entries.Remove(other.entries);
    return ValueOrNone(std::move(rest));
}

CallbackList DelegateFactory::GetBridge(const CallbackType& type, const ScriptTarget& target) {
    if (m_Bridges.size() >= m_SweepSize) SweepBridges();
    // A new key yields an empty weak pointer, which fails to lock just as an expired one does, so
    // both cases make a bridge below.
    auto& cached = m_Bridges[{&type, target.function.GetIdentity(), target.self.GetIdentity(), target.hasSelf}];
    auto bridge = cached.lock();
    if (!bridge) {
        bridge = type.createBridge(target);
        cached = bridge;
    }
    return CallbackList(std::move(bridge));
}

std::optional<CallbackList> DelegateFactory::Convert(const CallbackValue& callback, const CallbackType& type) {
    if (callback.type == &type) return callback.entries;
    if (!callback.type->IsAlike(type)) return std::nullopt;
    CallbackList converted;
    for (const auto& entry : callback.entries.GetEntries()) {
        // A native entry has no Lua target to build a bridge from, so a single one fails the whole
        // conversion. An empty callback of an alike type converts to an empty list.
        if (!entry->isBridge) return std::nullopt;
        converted.Append(GetBridge(type, entry->script));
    }
    return converted;
}

DelegateFactory::DelegateCreate& DelegateFactory::GetCreator(const CallbackType& type) {
    if (const auto found = dict.find(&type); found != dict.end()) return found->second;
    const auto isAlike = [&](const auto& entry) { return entry.first->IsAlike(type); };
    if (std::ranges::none_of(dict, isAlike)) throw ScriptError("Delegate {0} not register", TypeName(type.Identity()));
    // An alike type gets an entry of its own, so the search through all types is not repeated for
    // it.
    return dict[&type];
}

DelegateFactory::Value DelegateFactory::Create(const CallbackType& type, const ScriptTarget& target) {
    // Looked up even when a function is given, so that an unregistered type throws in both cases.
    // The reference stays valid because map entries do not move.
    Value& noOp = GetCreator(type).noOp;
    if (target.function.IsSet()) return ValueOrNone({&type, GetBridge(type, target)});
    if (!noOp) noOp = ValueOrNone({&type, CallbackList(type.createBridge({}))});
    return noOp;
}

void DelegateFactory::SweepBridges() {
    std::erase_if(m_Bridges, [](const auto& entry) { return entry.second.expired(); });
    // Doubling the survivors keeps sweeps rare as the cache grows: 200 live bridges set the next
    // sweep at 400, while 100 leave it at 256.
    m_SweepSize = std::max(kFirstSweepSize, 2 * m_Bridges.size());
}

}  // namespace engine::script
