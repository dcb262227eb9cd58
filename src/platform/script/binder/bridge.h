#pragma once

#include "platform/script/binder/script_call.h"

namespace engine::script {

/// Stands between a typed callback and a Lua function: pushes the arguments, calls, and converts the result. `Named`
/// is the callback's own class, for a type that scripts keep apart from the others of its signature.
template <class Signature, class Named = Callback<Signature>>
struct Bridge;

template <class Result, class... Args, class Named>
struct Bridge<Result(Args...), Named> {
    using Typed = Callback<Result(Args...)>;

    static Result Call(const ScriptTarget& target, Args... arguments) {
        if (!target.function.IsSet()) return Result();
        ScriptCall call(target);
        (StackOf<Args>::Push(call.State(), arguments), ...);
        call.Run();
        if constexpr (!std::is_void_v<Result>) return call.Result<Result>();
    }

    static std::shared_ptr<const CallbackList::Entry> Create(const ScriptTarget& target) {
        const auto entry = std::make_shared<typename Typed::TypedEntry>();
        entry->script = target;
        entry->isBridge = true;
        entry->call = [own = &entry->script](Args... arguments) { return Call(*own, arguments...); };
        return entry;
    }

    static void CallFromScript(lua_State* lua, const CallbackList& entries) {
        constexpr int kFirstArgument = 2;
        const auto call = [&]<size_t... kPositions>(std::index_sequence<kPositions...>) {
            return Typed::FromEntries(entries)(StackOf<Args>::Read(lua, kFirstArgument + kPositions)...);
        };
        if constexpr (std::is_void_v<Result>) {
            call(std::index_sequence_for<Args...>());
        } else {
            StackOf<Result>::Push(lua, call(std::index_sequence_for<Args...>()));
        }
    }

    static constexpr CallbackType kType{&typeid(Result(Args...)),
                                        std::is_same_v<Named, Typed> ? nullptr : &typeid(Named),
                                        &typeid(Result),
                                        kParametersOf<Args...>,
                                        Create,
                                        CallFromScript};
};

template <class Result, class... Args>
Callback<Result(Args...)> GenericCallbackOf(const Callback<Result(Args...)>& callback);

/// A class of its own over a `Callback`, which scripts keep apart from every other callback type.
template <class T>
concept NamedCallbackClass = requires(const T& callback) {
    GenericCallbackOf(callback);
}
&&!std::is_same_v<T, decltype(GenericCallbackOf(std::declval<const T&>()))>;

template <class Typed>
struct SignatureOf;
template <class Signature>
struct SignatureOf<Callback<Signature>> {
    using Type = Signature;
};

/// Takes a Lua function, a callback of the same signature, or nil for none.
template <class Signature>
struct Stack<Callback<Signature>> {
    static constexpr Parameter kParameter{
        .kind = Parameter::Kind::Callback, .acceptsNil = true, .callback = &Bridge<Signature>::kType};

    static Callback<Signature> Read(lua_State* lua, int index) {
        return Callback<Signature>::FromEntries(ReadCallback(lua, index, kParameter));
    }
    static void Push(lua_State* lua, const Callback<Signature>& callback) {
        PushCallback(lua, Bridge<Signature>::kType, callback);
    }
};

/// Takes a Lua function, a callback of exactly this type, or nil for none.
template <NamedCallbackClass T>
struct Stack<T> {
    using Signature = typename SignatureOf<decltype(GenericCallbackOf(std::declval<const T&>()))>::Type;
    static constexpr Parameter kParameter{
        .kind = Parameter::Kind::Callback, .acceptsNil = true, .callback = &Bridge<Signature, T>::kType};

    static T Read(lua_State* lua, int index) {
        T callback;
        callback.Append(ReadCallback(lua, index, kParameter));
        return callback;
    }
    static void Push(lua_State* lua, const T& callback) { PushCallback(lua, Bridge<Signature, T>::kType, callback); }
};

template <class Signature>
struct Stack<std::function<Signature>> : Stack<Callback<Signature>> {
    static std::function<Signature> Read(lua_State* lua, int index) {
        const auto callback = Stack<Callback<Signature>>::Read(lua, index);
        return callback ? std::function<Signature>(callback) : nullptr;
    }
};

}  // namespace engine::script
