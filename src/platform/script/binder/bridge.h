#pragma once

#include "platform/script/binder/script_call.h"

namespace engine::script {

template <class Signature>
struct Bridge;

/// Stands between a typed callback and a Lua function: pushes the arguments, calls, and converts the result.
template <class Result, class... Args>
struct Bridge<Result(Args...)> {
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

    static constexpr CallbackType kType{&typeid(Result(Args...)), &typeid(Result), kParametersOf<Args...>, Create,
                                        CallFromScript};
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

template <class Signature>
struct Stack<std::function<Signature>> : Stack<Callback<Signature>> {
    static std::function<Signature> Read(lua_State* lua, int index) {
        const auto callback = Stack<Callback<Signature>>::Read(lua, index);
        return callback ? std::function<Signature>(callback) : nullptr;
    }
};

}  // namespace engine::script
