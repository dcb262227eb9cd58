#pragma once

#include <cstring>

#include "platform/script/binder/stack.h"

// The direct route: a member whose native side needs no Lua stack gets a plain C entry, which a Lua function calls
// through LuaJIT's foreign function interface. The compiler makes such a call inside a trace, and leaves out a table
// that only carries numbers into it. The Lua function (lua/direct.lua) checks the arguments' kinds and that self is
// one of ours; whatever the entry refuses goes the general way, which raises today's errors.
namespace engine::script {

/// What an entry gives back.
enum DirectStatus : int {
    kDirectDone = 0,
    kDirectRefused = 1,  // self or an argument does not suit: nothing has happened
    kDirectRaised = 2,   // the native side threw; its message waits in `TakeDirectFailure`
};

/// A member's entry, and what its Lua function needs to know of it.
struct DirectEntry {
    void* (*address)();
    /// One letter for each argument after self: `n` a number, `i` a 32-bit integer, `b` a boolean; for a setter of a
    /// math value, the shape's number.
    const char* arguments;
    /// `-` for none, `n` a number, `b` a boolean, or the shape's number of a math value.
    char result;
    bool isSpread;  // takes the components of a math value, and gives nothing
};

/// The number of native calls on the direct route that are running. Calls into scripts are refused meanwhile.
inline constinit thread_local int directCalls = 0;

/// Around the native part of a direct call, which runs without a Lua stack to use or to show in the log.
class DirectCallScope {
public:
    DirectCallScope() : m_Outer(std::exchange(runningThread, nullptr)) { ++directCalls; }
    ~DirectCallScope() {
        runningThread = m_Outer;
        --directCalls;
    }
    DirectCallScope(const DirectCallScope&) = delete;
    DirectCallScope& operator=(const DirectCallScope&) = delete;

private:
    lua_State* m_Outer;
};

/// Thrown by the native side of a direct call, before it has changed anything, for a case that it leaves to the
/// general way, such as one that would call into scripts.
struct DirectRefusal {};

/// For a native side that is on both routes: on the direct one, leaves this call to the general way, which calls it
/// again. Call it before changing anything.
inline void LeaveToTheGeneralWay() {
    if (directCalls > 0) throw DirectRefusal();
}

/// The object that an entry's self stands for, when it is alive and of the parameter's class; else null. `payload` is
/// the inside of one of our userdata.
Object* DirectObject(const void* payload, const Parameter& parameter);
/// The same for a record.
void* DirectRecord(const void* payload, const std::type_info& type);

/// Keeps the message of an exception for the Lua function to raise.
int KeepDirectFailure(const std::exception& error) noexcept;
std::string TakeDirectFailure();

/// The object class of a parameter or result that stands for one of our objects: `T&`, `T*` or `Ref<T>`; else void.
template <class T>
struct ObjectTargetOf {
    using Type = void;
};
template <ObjectClass T>
struct ObjectTargetOf<T> {
    using Type = T;
};
template <ObjectClass T>
struct ObjectTargetOf<T*> {
    using Type = T;
};
template <ObjectClass T>
struct ObjectTargetOf<const T*> {
    using Type = T;
};
template <ObjectClass T>
struct ObjectTargetOf<Ref<T>> {
    using Type = T;
};
template <class T>
using ObjectTarget = typename ObjectTargetOf<std::remove_cvref_t<T>>::Type;

template <class T>
concept DirectObjectValue = !std::is_void_v<ObjectTarget<T>>;

/// The object that the last direct call gave back: its Lua function makes the userdata for it when there is none yet.
/// The pointer stays readable until the frame's end, and a direct call never lasts beyond it.
inline constinit thread_local const Object* directObject = nullptr;

template <class T>
constexpr char DirectLetterOf() {
    if constexpr (DirectObjectValue<T>) {
        return 'o';
    } else if constexpr (std::is_same_v<T, ObjectKind>) {
        return 't';
    } else if constexpr (std::is_same_v<T, bool>) {
        return 'b';
    } else if constexpr (std::is_floating_point_v<T>) {
        return 'n';
    } else if constexpr (WholeNumber<T>) {
        return Stack<T>::kParameter.kind == Parameter::Kind::Integer ? 'i' : 0;
    } else if constexpr (requires { Stack<T>::kIsMath; }) {
        return static_cast<char>('0' + static_cast<int>(Stack<T>::kParameter.shape));
    }
    return 0;
}

/// An argument after self that the direct route takes: passed by value or as a constant. A math value comes as its
/// components, which the Lua function reads and writes into a buffer of its own.
template <class T>
concept DirectArgument = (!std::is_lvalue_reference_v<T> || std::is_const_v<std::remove_reference_t<T>> ||
                          DirectObjectValue<T>)&&DirectLetterOf<std::remove_cvref_t<T>>() != 0;

template <class T>
concept DirectMath = requires {
    Stack<std::remove_cvref_t<T>>::kIsMath;
};

template <class T>
concept DirectResult = std::is_void_v<T> ||
    ((!std::is_lvalue_reference_v<T> || std::is_const_v<std::remove_reference_t<T>> ||
      DirectObjectValue<T>)&&DirectLetterOf<std::remove_cvref_t<T>>() != 0);

template <class T>
concept DirectSelf = (std::is_class_v<T> || std::is_lvalue_reference_v<T>)&&(ObjectClass<std::remove_cvref_t<T>> ||
                                                                             RecordClass<std::remove_cvref_t<T>>);

template <class Self, class Value>
concept DirectSpreadable = DirectSelf<Self> && requires {
    StackOf<Value>::kIsMath;
} &&(!std::is_lvalue_reference_v<Value> || std::is_const_v<std::remove_reference_t<Value>>);

template <class T>
using DirectValue = std::conditional_t<
    DirectObjectValue<T> || std::is_same_v<std::remove_cvref_t<T>, ObjectKind>, const void*,
    std::conditional_t<DirectMath<T>, const double*,
                       std::conditional_t<std::is_same_v<std::remove_cvref_t<T>, bool>, bool, double>>>;

/// The object that the inside of one of our userdata stands for, if it is alive and of the parameter's class.
template <class T>
ObjectTarget<T>* DirectObjectOf(const void* payload) {
    using Target = ObjectTarget<T>;
    return static_cast<Target*>(DirectObject(payload, Stack<Target>::kParameter));
}

/// The class of objects that the inside of one of our userdata stands for, if it is a type of such a class.
inline const ScriptType* DirectKindOf(const void* payload) {
    const auto* type = static_cast<const ScriptType*>(DirectRecord(payload, typeid(ScriptType)));
    return type && type->accepts ? type : nullptr;
}

template <class T>
bool DirectFits(DirectValue<T> value) {
    if constexpr (DirectObjectValue<T>) return DirectObjectOf<T>(value) != nullptr;
    if constexpr (std::is_same_v<std::remove_cvref_t<T>, ObjectKind>) return DirectKindOf(value) != nullptr;
    if constexpr (DirectLetterOf<std::remove_cvref_t<T>>() == 'i') return IsInteger32(value);
    return true;
}

/// As `Stack<T>::Read` converts the same Lua value.
template <class T>
decltype(auto) DirectRead(DirectValue<T> value) {
    using Value = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<Value, ObjectKind>) {
        const ScriptType& type = *DirectKindOf(value);
        return ObjectKind{type.info, type.accepts, type.isComponent};
    } else if constexpr (DirectObjectValue<T>) {
        auto* object = DirectObjectOf<T>(value);
        if constexpr (std::is_pointer_v<Value>) {
            return object;
        } else if constexpr (std::is_same_v<Value, Ref<ObjectTarget<T>>>) {
            return Ref<ObjectTarget<T>>(object);
        } else {
            return static_cast<ObjectTarget<T>&>(*object);
        }
    } else if constexpr (DirectMath<T>) {
        typename Stack<Value>::Components components;
        for (size_t i = 0; i < components.size(); ++i) components[i] = static_cast<float>(value[i]);
        return std::bit_cast<Value>(components);
    } else if constexpr (DirectLetterOf<Value>() == 'i') {
        return static_cast<Value>(static_cast<std::int64_t>(value));
    } else {
        return static_cast<Value>(value);
    }
}

/// As `Stack<T>::Push` gives the value to scripts.
template <class T>
void DirectWrite(double* results, const T& value) {
    if constexpr (DirectObjectValue<T>) {
        const Object* object = nullptr;
        if constexpr (std::is_pointer_v<T>) {
            object = value;
        } else if constexpr (ObjectClass<T>) {
            object = &value;
        } else {
            object = value.Get();
        }
        // A destroyed object reaches scripts as nil, as on the general way.
        const bool isAlive = object && !object->IsDestroyed();
        directObject = isAlive ? object : nullptr;
        results[0] = isAlive ? object->GetInstanceID() : 0;
    } else if constexpr (requires { Stack<T>::kIsMath; }) {
        const auto components = std::bit_cast<typename Stack<T>::Components>(value);
        for (size_t i = 0; i < components.size(); ++i) results[i] = components[i];
    } else if constexpr (std::is_same_v<T, bool>) {
        results[0] = value ? 1 : 0;
    } else if constexpr (WholeNumber<T>) {
        results[0] = static_cast<double>(static_cast<std::int64_t>(value));
    } else {
        results[0] = static_cast<double>(value);
    }
}

/// The function, member or variable that an overload's target holds.
template <class Pointer>
Pointer TargetAt(const void* target) {
    Pointer pointer;
    std::memcpy(&pointer, target, sizeof(Pointer));
    return pointer;
}

template <class Self>
std::remove_cvref_t<Self>* DirectSelfOf(const void* payload) {
    using Target = std::remove_cvref_t<Self>;
    if constexpr (ObjectClass<Target>) {
        return static_cast<Target*>(DirectObject(payload, Stack<Target>::kParameter));
    } else {
        return static_cast<Target*>(DirectRecord(payload, typeid(Target)));
    }
}

template <class Pointer, class Self, class... Values>
decltype(auto) DirectApply(Pointer function, Self& self, Values&&... values) {
    if constexpr (std::is_member_function_pointer_v<Pointer>) {
        return (self.*function)(static_cast<Values&&>(values)...);
    } else if constexpr (std::is_member_object_pointer_v<Pointer>) {
        return (self.*function);
    } else {
        return function(self, static_cast<Values&&>(values)...);
    }
}

template <class... Args>
inline constexpr char kDirectLetters[] = {DirectLetterOf<std::remove_cvref_t<Args>>()..., '\0'};

template <class Result, class... Args>
constexpr DirectEntry MakeDirectEntry(void* (*address)(), bool isSpread) {
    if constexpr (std::is_void_v<Result>) {
        return {address, kDirectLetters<Args...>, '-', isSpread};
    } else {
        return {address, kDirectLetters<Args...>, DirectLetterOf<std::remove_cvref_t<Result>>(), isSpread};
    }
}

/// The entry of a function, member function or field getter with self and plain arguments.
template <class Pointer, class Result, class Self, class... Args>
struct DirectCaller {
    static int Call(const void* target, void* payload, DirectValue<Args>... arguments, double* results) noexcept {
        auto* self = DirectSelfOf<Self>(payload);
        if (!self || !(DirectFits<Args>(arguments) && ...)) return kDirectRefused;
        const DirectCallScope scope;
        try {
            const auto function = TargetAt<Pointer>(target);
            if constexpr (std::is_void_v<Result>) {
                DirectApply(function, *self, DirectRead<Args>(arguments)...);
            } else {
                DirectWrite(results, DirectApply(function, *self, DirectRead<Args>(arguments)...));
            }
            return kDirectDone;
        } catch (const DirectRefusal&) {
            return kDirectRefused;
        } catch (const std::exception& error) {
            return KeepDirectFailure(error);
        }
    }
    static void* Address() { return reinterpret_cast<void*>(&Call); }

    static constexpr DirectEntry kEntry = MakeDirectEntry<Result, Args...>(Address, false);
};

/// The entry of a setter of a math value, which takes its components.
template <class Pointer, class Self, class Value,
          class Components = std::make_index_sequence<std::tuple_size_v<typename StackOf<Value>::Components>>>
struct DirectSpreadCaller;

template <class Pointer, class Self, class Value, size_t... kComponents>
struct DirectSpreadCaller<Pointer, Self, Value, std::index_sequence<kComponents...>> {
    template <size_t>
    using Component = double;
    using Math = std::remove_cvref_t<Value>;

    static int Call(const void* target, void* payload, Component<kComponents>... components) noexcept {
        auto* self = DirectSelfOf<Self>(payload);
        if (!self) return kDirectRefused;
        const DirectCallScope scope;
        try {
            const auto function = TargetAt<Pointer>(target);
            const typename Stack<Math>::Components floats{static_cast<float>(components)...};
            if constexpr (std::is_member_object_pointer_v<Pointer>) {
                (*self).*function = std::bit_cast<Math>(floats);
            } else {
                DirectApply(function, *self, std::bit_cast<Math>(floats));
            }
            return kDirectDone;
        } catch (const std::exception& error) {
            return KeepDirectFailure(error);
        }
    }
    static void* Address() { return reinterpret_cast<void*>(&Call); }

    static constexpr DirectEntry kEntry = MakeDirectEntry<void, Math>(Address, true);
};

/// The entry of a setter of a field with a plain value.
template <class Pointer, class Self, class Value>
struct DirectFieldSetter {
    static int Call(const void* target, void* payload, DirectValue<Value> value, double*) noexcept {
        auto* self = DirectSelfOf<Self>(payload);
        if (!self || !DirectFits<Value>(value)) return kDirectRefused;
        (*self).*(TargetAt<Pointer>(target)) = DirectRead<Value>(value);
        return kDirectDone;
    }
    static void* Address() { return reinterpret_cast<void*>(&Call); }

    static constexpr DirectEntry kEntry = MakeDirectEntry<void, Value>(Address, false);
};

/// Marks a function for the direct route in its binding line: `.Method("Open", Direct(&Door::Open))`. Its native side
/// must neither call into scripts nor log with their stack.
template <class F>
struct DirectFunction {
    F function;
};

template <class F>
constexpr DirectFunction<F> Direct(F function) {
    return {function};
}

template <class T>
inline constexpr bool kIsDirectFunction = false;
template <class F>
inline constexpr bool kIsDirectFunction<DirectFunction<F>> = true;

/// Which entry a function of these parameters, with self first, can have: a setter of a math value takes the value's
/// components, and a function of self and plain values takes them as they are. A static function has none.
template <class Result, class... Args>
struct DirectForm {
    static constexpr bool kIsSpread = false;
    static constexpr bool kIsCall = false;
};

template <class Result, class Self, class... Args>
struct DirectForm<Result, Self, Args...> {
    static constexpr bool kIsSpread =
        std::is_void_v<Result> && sizeof...(Args) == 1 && DirectSelf<Self> && (DirectSpreadable<Self, Args> && ...);
    static constexpr bool kIsCall = DirectSelf<Self> && DirectResult<Result> && (DirectArgument<Args> && ...);
};

/// The entry for a function of these parameters, with self first; null when it cannot take the direct route.
template <class Pointer, class Result, class Self, class... Args>
constexpr const DirectEntry* DirectEntryOf() {
    if constexpr (DirectForm<Result, Self, Args...>::kIsSpread) {
        return &DirectSpreadCaller<Pointer, Self, Args...>::kEntry;
    } else if constexpr (DirectForm<Result, Self, Args...>::kIsCall) {
        return &DirectCaller<Pointer, Result, Self, Args...>::kEntry;
    } else {
        return nullptr;
    }
}

}  // namespace engine::script
