#pragma once

#include <cstring>

#include "platform/script/binder/bridge.h"
#include "platform/script/binder/direct.h"

namespace engine::script {

/// One native function behind a member, with what it takes. Its code is shared by all functions of one signature.
struct Overload {
    using Invoke = void (*)(lua_State* lua, const Overload& overload);

    template <class Pointer>
    Overload(Invoke invoke, Pointer pointer, std::span<const Parameter* const> parameters)
        : invoke(invoke), parameters(parameters) {
        static_assert(sizeof(Pointer) <= sizeof(target));
        std::memcpy(target, &pointer, sizeof(Pointer));
    }

    template <class Pointer>
    Pointer Target() const {
        Pointer pointer;
        std::memcpy(&pointer, target, sizeof(Pointer));
        return pointer;
    }

    Invoke invoke;
    /// For a setter of a math value: the same, with the value's components as numbers after self.
    Invoke invokeSpread = nullptr;
    std::span<const Parameter* const> parameters;  // with self first, when there is one
    void* target[2] = {};                          // a pointer to a function, a member or a variable
    const DirectEntry* direct = nullptr;           // see direct.h
    bool hasSelf = false;
    bool pushesNothing = false;  // so the caller need not count the results
};

/// Reads an argument. An error about a part of it, such as an element of a list or a map, names the argument.
template <class T>
decltype(auto) ReadArgument(lua_State* lua, int index) {
    try {
        return StackOf<T>::Read(lua, index);
    } catch (ArgumentError& error) {
        error.index = index;
        throw;
    }
}

template <class Pointer, class Result, class Positions, class... Args>
struct Caller;

template <class Pointer, class Result, size_t... kPositions, class... Args>
struct Caller<Pointer, Result, std::index_sequence<kPositions...>, Args...> {
    static void Invoke([[maybe_unused]] lua_State* lua, const Overload& overload) {
        const auto function = overload.Target<Pointer>();
        // Each call and its push are one expression, because a result may refer to an argument.
        if constexpr (std::is_void_v<Result>) {
            Apply(function, ReadArgument<Args>(lua, kPositions + 1)...);
        } else if constexpr (std::is_lvalue_reference_v<Result>) {
            PushVariable(lua, Apply(function, ReadArgument<Args>(lua, kPositions + 1)...), overload.hasSelf ? 1 : 0);
        } else {
            StackOf<Result>::Push(lua, Apply(function, ReadArgument<Args>(lua, kPositions + 1)...));
        }
    }

    // In place of std::invoke, which is slow to compile this many times.
    template <class Self, class... Values>
    requires std::is_member_pointer_v<Pointer>
    static Result Apply(Pointer function, Self&& self, Values&&... values) {
        return (self.*function)(static_cast<Values&&>(values)...);
    }
    template <class... Values>
    requires(!std::is_member_pointer_v<Pointer>) static Result Apply(Pointer function, Values&&... values) {
        return function(static_cast<Values&&>(values)...);
    }
};

/// A member that takes an instance and a math value, and gives nothing.
template <class Result, class... Args>
concept SpreadSetter = std::is_void_v<Result> && sizeof...(Args) == 2 && requires {
    StackOf<std::tuple_element_t<1, std::tuple<Args...>>>::kIsMath;
};

/// Calls such a member with the value's components, which a script function has checked and taken apart.
template <class Pointer, class Self, class Value>
struct SpreadCaller {
    static void Invoke(lua_State* lua, const Overload& overload) {
        using Call = Caller<Pointer, void, std::index_sequence<0, 1>, Self, Value>;
        Call::Apply(overload.Target<Pointer>(), StackOf<Self>::Read(lua, 1), StackOf<Value>::ReadSpread(lua, 2));
    }
};

template <bool kIsDirect, class Result, class... Args, class Pointer>
Overload OverloadOver(Pointer pointer) {
    Overload overload(Caller<Pointer, Result, std::index_sequence_for<Args...>, Args...>::Invoke, pointer,
                      kParametersOf<Args...>);
    if constexpr (SpreadSetter<Result, Args...>) overload.invokeSpread = SpreadCaller<Pointer, Args...>::Invoke;
    if constexpr (kIsDirect) {
        using Form = DirectForm<Result, Args...>;
        static_assert(Form::kIsSpread || Form::kIsCall,
                      "the direct route takes self, then numbers, booleans and enumerations, or one math value");
        overload.direct = DirectEntryOf<Pointer, Result, Args...>();
    }
    // A function that takes a slot of the stack may leave its results there.
    overload.pushesNothing = std::is_void_v<Result> && (!std::is_same_v<std::decay_t<Args>, StackSlot> && ...);
    return overload;
}

// `MakeOverload<Self>(f)` takes a function, a lambda without captures, or a member function of `Self` or its bases.

template <class Self, bool kIsDirect = false, class Result, class... Args>
Overload MakeOverload(Result (*function)(Args...)) {
    return OverloadOver<kIsDirect, Result, Args...>(function);
}

template <class Self, bool kIsDirect = false, class Result, class Owner, class... Args>
Overload MakeOverload(Result (Owner::*function)(Args...)) {
    return OverloadOver<kIsDirect, Result, Self, Args...>(function);
}

template <class Self, bool kIsDirect = false, class Result, class Owner, class... Args>
Overload MakeOverload(Result (Owner::*function)(Args...) const) {
    return OverloadOver<kIsDirect, Result, Self, Args...>(function);
}

template <class Self, bool kIsDirect = false, class Lambda>
requires(std::is_class_v<Lambda> && !kIsDirectFunction<Lambda>) Overload MakeOverload(Lambda lambda) {
    return MakeOverload<Self, kIsDirect>(+lambda);
}

template <class Self, class F>
Overload MakeOverload(DirectFunction<F> direct) {
    return MakeOverload<Self, true>(direct.function);
}

template <class Self, class Value, class Owner>
Overload MakeGetter(Value Owner::*field) {
    const auto get = [](lua_State* lua, const Overload& overload) {
        PushVariable(lua, Stack<Self>::Read(lua, 1).*overload.Target<Value Owner::*>(), 1);
    };
    Overload overload(get, field, kParametersOf<Self>);
    // Reading a field calls nothing, so a plain one always takes the direct route.
    if constexpr (DirectSelf<Self> && DirectResult<const Value&>)
        overload.direct = &DirectCaller<Value Owner::*, const Value&, Self>::kEntry;
    return overload;
}

template <class Self, class Value, class Owner>
Overload MakeSetter(Value Owner::*field) {
    const auto set = [](lua_State* lua, const Overload& overload) {
        Stack<Self>::Read(lua, 1).*overload.Target<Value Owner::*>() = Stack<Value>::Read(lua, 2);
    };
    Overload overload(set, field, kParametersOf<Self, Value>);
    overload.pushesNothing = true;
    if constexpr (requires { Stack<Value>::kIsMath; }) {
        overload.invokeSpread = [](lua_State* lua, const Overload& overload) {
            Stack<Self>::Read(lua, 1).*overload.Target<Value Owner::*>() = Stack<Value>::ReadSpread(lua, 2);
        };
        if constexpr (DirectSelf<Self>) overload.direct = &DirectSpreadCaller<Value Owner::*, Self, Value>::kEntry;
    } else if constexpr (DirectSelf<Self> && DirectArgument<Value>) {
        overload.direct = &DirectFieldSetter<Value Owner::*, Self, Value>::kEntry;
    }
    return overload;
}

template <class Value>
Overload MakeGetter(Value* variable) {
    const auto get = [](lua_State* lua, const Overload& overload) { PushVariable(lua, *overload.Target<Value*>(), 0); };
    return {get, variable, {}};
}

template <class Value>
Overload MakeSetter(Value* variable) {
    const auto set = [](lua_State* lua, const Overload& overload) {
        *overload.Target<Value*>() = Stack<Value>::Read(lua, 1);
    };
    return {set, variable, kParametersOf<Value>};
}

/// Picks one of several functions of one name by its parameters: `Pick<int, float>(&Door::Open)`.
template <class... Args>
struct Picker {
    template <class Result>
    constexpr auto operator()(Result (*function)(Args...)) const {
        return function;
    }
    template <class Result, class Owner>
    constexpr auto operator()(Result (Owner::*function)(Args...)) const {
        return function;
    }
    template <class Result, class Owner>
    constexpr auto operator()(Result (Owner::*function)(Args...) const) const {
        return function;
    }
};

template <class... Args>
inline constexpr Picker<Args...> Pick;

}  // namespace engine::script
