/*
 * Chooses at compile time how each C++ type is read from and pushed to Lua. Specialisations of
 * Stack cover numbers, texts, math values, handles, objects and containers, and lean on the
 * untyped functions for the stack work; a class that matches none of them falls to the primary
 * template and becomes a record. Compound forms such as optionals, vectors and maps are built from
 * the Stack of their parts. PushVariable chooses between handing out a variable itself and a copy
 * of its value.
 */
#pragma once

#include <bit>
#include <filesystem>
#include <map>
#include <tuple>
#include <unordered_map>

#include "platform/base/math.h"
#include "platform/base/single.h"
#include "platform/scene/layers.h"
#include "platform/script/binder/primitives.h"

namespace engine {
class ComponentType;
}

namespace engine::script {

/// How a C++ type crosses to and from Lua: `kParameter` says what it takes, `Read` and `Push` do it. A class without
/// a form of its own is a record, which scripts hold by reference.
template <class T>
struct Stack {
    static_assert(std::is_class_v<T>, "this type cannot cross to scripts");
    // Only the primary template has this member, and RecordClass tests for it. A specialisation
    // that defined it would be treated as a record.
    static constexpr bool kIsRecord = true;
    static constexpr Parameter kParameter{.kind = Parameter::Kind::Record, .type = &typeid(T)};

    // Gives the record itself, not a copy, so changes through the reference reach what the script
    // holds.
    static T& Read(lua_State* lua, int index) { return *static_cast<T*>(ReadRecord(lua, index, kParameter)); }

    /// Scripts get the record itself where it is known to outlast their reference, and otherwise a copy.
    static void Push(lua_State* lua, const T& record) {
        if (PushIfLasting(lua, record)) return;
        if constexpr (std::is_copy_constructible_v<T>) {
            PushRecord(lua, NativeRecord(std::make_shared<T>(record)));
        } else {
            throw ScriptError("a {0} reaches scripts only in a shared_ptr", TypeName(typeid(T)));
        }
    }

    // Pushes only when it returns true, so a caller can go on to another form after false.
    static bool PushIfLasting(lua_State* lua, const T& record) {
        Lifetime lifetime;
        // A record not managed by a shared_ptr gives an empty owner here, as one on the native
        // stack does.
        if constexpr (requires { record.weak_from_this(); }) lifetime.owner = record.weak_from_this().lock();
        // Without an owner, only the single instance of its type counts as lasting. It is then
        // pushed with an empty lifetime.
        if (!lifetime.owner && &record != ExistingSingle<T>()) return false;
        PushRecord(lua, NativeRecord(&record, std::move(lifetime)));
        return true;
    }
};

template <class T>
using StackOf = Stack<std::remove_cvref_t<T>>;

// Keeps the order of the arguments. The pointers stay valid because each kParameter is static.
template <class... Args>
inline constexpr std::array<const Parameter*, sizeof...(Args)> kParametersOf = {&StackOf<Args>::kParameter...};

template <class T>
concept RecordClass = Stack<T>::kIsRecord;

// T has to be a complete type here; a forward declaration is not enough to test its bases.
template <class T>
concept ObjectClass = std::is_base_of_v<Object, T>;

// Numbers.

template <>
struct Stack<bool> {
    // Needed as a full specialisation, because bool is also an integral type and would otherwise
    // be read as an integer.
    static constexpr Parameter kParameter{Parameter::Kind::Boolean};
    static bool Read(lua_State* lua, int index) { return ReadBoolean(lua, index); }
    static void Push(lua_State* lua, bool value) { PushBoolean(lua, value); }
};

template <std::floating_point T>
struct Stack<T> {
    static constexpr Parameter kParameter{Parameter::Kind::Number};
    // Narrowing to float shows when the value goes back: 0.1 returns to Lua as about
    // 0.10000000149.
    static T Read(lua_State* lua, int index) { return static_cast<T>(ReadNumber(lua, index)); }
    static void Push(lua_State* lua, T value) { PushNumber(lua, value); }
};

template <class T>
concept WholeNumber = std::is_integral_v<T> || std::is_enum_v<T>;

template <WholeNumber T>
struct Stack<T> {
    // Decided by size alone, so a 64-bit enum is read as wide too.
    static constexpr bool kIsWide = sizeof(T) == sizeof(std::int64_t);
    // Other one-byte types, such as unsigned char, count as integers.
    static constexpr bool kIsCharacter = std::is_same_v<T, char> || std::is_same_v<T, char16_t>;
    static constexpr Parameter kParameter{kIsWide        ? Parameter::Kind::Integer64
                                          : kIsCharacter ? Parameter::Kind::Character
                                                         : Parameter::Kind::Integer};

    static T Read(lua_State* lua, int index) {
        if constexpr (kIsCharacter) return static_cast<T>(ReadCharacter(lua, index));
        // For narrow types only the 32-bit range has been checked, and the cast does the rest:
        // 4294967295 read as an int gives -1, and -1 read as an unsigned 32-bit type gives
        // 4294967295.
        return static_cast<T>(kIsWide ? ReadInteger64(lua, index) : ReadInteger32(lua, index));
    }
    // Characters go out as their codes, not as texts. Types of 32 bits or fewer always fit a plain
    // Lua number; only wide ones can need the cdata form. An enum counts as signed here whatever
    // its underlying type, because is_unsigned is false for enums.
    static void Push(lua_State* lua, T value) {
        PushInteger64(lua, static_cast<std::int64_t>(value), std::is_unsigned_v<T>);
    }
};

template <>
struct Stack<LayerMask> : Stack<int> {
    static LayerMask Read(lua_State* lua, int index) { return Stack<int>::Read(lua, index); }
};

// Texts and byte buffers, which are Lua strings.

template <class T>
struct TextStack {
    // The second field accepts nil, which ReadString reads as empty text.
    static constexpr Parameter kParameter{Parameter::Kind::String, true};
    // A string_view made here points into Lua's memory and holds only while the value stays on the
    // stack; a string or a path has its own copy.
    static T Read(lua_State* lua, int index) { return T(ReadString(lua, index)); }
    static void Push(lua_State* lua, std::string_view text) { PushString(lua, text); }
};

template <>
struct Stack<std::string> : TextStack<std::string> {};

template <>
struct Stack<std::string_view> : TextStack<std::string_view> {};

template <>
struct Stack<const char*> {
    // There is no Read and no kParameter, so this type can be a result but not a parameter. The
    // full specialisation also keeps it away from the pointer form below.
    static void Push(lua_State* lua, const char* text) { PushAny(lua, text); }
};

template <>
struct Stack<std::filesystem::path> : TextStack<std::filesystem::path> {
    static void Push(lua_State* lua, const std::filesystem::path& path) { PushString(lua, path.native()); }
};

template <>
struct Stack<ByteView> : TextStack<std::string_view> {
    // The view borrows the Lua string's memory, so it must not outlive the value on the stack.
    static ByteView Read(lua_State* lua, int index) { return AsBytes(ReadString(lua, index)); }
    static void Push(lua_State* lua, ByteView bytes) { PushString(lua, AsText(bytes)); }
};

template <>
struct Stack<Bytes> : Stack<ByteView> {
    static Bytes Read(lua_State* lua, int index) { return ToBytes(ReadString(lua, index)); }
};

// Math values.

template <class T, Shape kValueShape>
struct MathStack {
    using Components = std::array<float, sizeof(T) / sizeof(float)>;
    static constexpr bool kIsMath = true;
    static constexpr Parameter kParameter{.kind = Parameter::Kind::Math, .shape = kValueShape};

    static T Read(lua_State* lua, int index) {
        Components components;
        ReadMath(lua, index, kValueShape, components.data());
        // bit_cast demands equal sizes and trivially copyable types, so a math type with a size
        // that is no multiple of a float fails to compile.
        return std::bit_cast<T>(components);
    }
    /// From one number for each component, starting at `first`.
    static T ReadSpread(lua_State* lua, int first) {
        Components components;
        // A three-component value with first at 2 takes the numbers at 2, 3 and 4.
        for (size_t i = 0; i < components.size(); ++i)
            components[i] = static_cast<float>(ReadSpreadNumber(lua, first + static_cast<int>(i)));
        return std::bit_cast<T>(components);
    }
    static void Push(lua_State* lua, const T& value) {
        // The temporary array lives until the end of this statement, so its pointer is good for
        // the call.
        PushMath(lua, kValueShape, std::bit_cast<Components>(value).data());
    }
};

template <>
struct Stack<Vector2> : MathStack<Vector2, Shape::Vector2> {};
template <>
struct Stack<Vector3> : MathStack<Vector3, Shape::Vector3> {};
template <>
struct Stack<Vector4> : MathStack<Vector4, Shape::Vector4> {};
template <>
struct Stack<Quaternion> : MathStack<Quaternion, Shape::Quaternion> {};
template <>
struct Stack<Color> : MathStack<Color, Shape::Color> {};
template <>
struct Stack<Rect> : MathStack<Rect, Shape::Rect> {};

/// Scripts know one kind of colour.
template <>
struct Stack<Color32> {
    // Both directions go by way of Color, so a script sees the same shape for either type.
    static constexpr Parameter kParameter = Stack<Color>::kParameter;
    static Color32 Read(lua_State* lua, int index) { return Color32(Stack<Color>::Read(lua, index)); }
    static void Push(lua_State* lua, Color32 color) { Stack<Color>::Push(lua, color.ToColor()); }
};

// Values that stay Lua's.

template <>
struct Stack<LuaValue> {
    static constexpr Parameter kParameter{Parameter::Kind::Any, true};
    static LuaValue Read(lua_State* lua, int index) { return ReadAny(lua, index); }
    static void Push(lua_State* lua, const LuaValue& value) { PushAny(lua, value); }
};

template <>
struct Stack<Variadic> {
    // Reads everything from its index to the top of the stack, so nothing can follow it in a
    // parameter list. Pushing gives one result for each value, and none for an empty list.
    static constexpr Parameter kParameter{Parameter::Kind::Rest, true};
    static Variadic Read(lua_State* lua, int index) { return ReadRest(lua, index); }
    static void Push(lua_State* lua, const Variadic& values) {
        for (const LuaValue& value : values) PushAny(lua, value);
    }
};

template <>
struct Stack<Json> {
    static constexpr Parameter kParameter{Parameter::Kind::Any, true};
    static Json Read(lua_State* lua, int index) {
        try {
            return ReadJson(lua, index);
        } catch (const ArgumentError&) {
            // This error already names its argument, so it passes unchanged.
            throw;
        } catch (const ScriptError& error) {
            // Such as a key that is no text, deep inside: the argument that holds it is named.
            throw ArgumentError(index, error.what());
        }
    }
    static void Push(lua_State* lua, const Json& document) { PushJson(lua, document); }
};

template <class Handle, Parameter::Kind kKind>
struct HandleStack {
    // Nil is accepted and becomes an unset handle, which is pushed as nil again.
    static constexpr Parameter kParameter{kKind, true};
    static Handle Read(lua_State* lua, int index) { return Handle(ReadReference(lua, index, kParameter)); }
    static void Push(lua_State* lua, const Handle& handle) { PushHandle(lua, handle); }
};

template <>
struct Stack<LuaFunction> : HandleStack<LuaFunction, Parameter::Kind::Function> {};
template <>
struct Stack<LuaTable> : HandleStack<LuaTable, Parameter::Kind::Table> {};

/// An argument left where it is, for a bound function that works on the Lua stack itself. What such a function pushes
/// are its results.
struct StackSlot {
    lua_State* lua;
    int index;
};

template <>
struct Stack<StackSlot> {
    static constexpr Parameter kParameter{Parameter::Kind::Any, true};
    // Nothing is checked or converted, so the bound function has to test the value itself. The
    // slot means something only while the stack frame it points into exists.
    static StackSlot Read(lua_State* lua, int index) { return {lua, index}; }
};

// Engine objects and shared records. A reference refuses nil; a `Ref`, a pointer and a `shared_ptr` take it.

template <ObjectClass T>
struct Stack<T> {
    // Looks at the object's actual class, so classes derived from T pass. It is a plain function
    // because Parameter is not a template and holds only a pointer to it.
    static bool Accepts(const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; }
    static constexpr Parameter kParameter{.kind = Parameter::Kind::Object, .type = &typeid(T), .accepts = Accepts};
    static T& Read(lua_State* lua, int index) { return *static_cast<T*>(ReadObject(lua, index, kParameter)); }
    static void Push(lua_State* lua, const T& object) { PushObject(lua, &object); }
};

template <class T>
struct Stack<T*> {
    static constexpr Parameter kParameter = StackOf<T>::kParameter.OrNil();

    // ReadObject handles nil itself, given the parameter that accepts it. The record form returns
    // a reference, which cannot express nil, so nil is caught before it is called.
    static T* Read(lua_State* lua, int index) {
        if constexpr (ObjectClass<T>) {
            return static_cast<T*>(ReadObject(lua, index, kParameter));
        } else {
            return IsNil(lua, index) ? nullptr : &StackOf<T>::Read(lua, index);
        }
    }
    static void Push(lua_State* lua, const T* pointer) { pointer ? StackOf<T>::Push(lua, *pointer) : PushNil(lua); }
};

template <class T>
struct Stack<Ref<T>> : Stack<T*> {
    static Ref<T> Read(lua_State* lua, int index) { return Stack<T*>::Read(lua, index); }
    static void Push(lua_State* lua, const Ref<T>& object) { PushObject(lua, object.Get()); }
};

template <class T>
struct Stack<std::shared_ptr<T>> : Stack<T*> {
    static std::shared_ptr<T> Read(lua_State* lua, int index) {
        T* record = Stack<T*>::Read(lua, index);
        // The aliasing constructor shares the owner's count but points at the record, so holding a
        // part keeps the whole value alive.
        return record ? std::shared_ptr<T>(SharedOwnerOf(lua, index), record) : nullptr;
    }
    static void Push(lua_State* lua, const std::shared_ptr<T>& record) { PushRecord(lua, NativeRecord(record)); }
};

// Types as arguments.

template <>
struct Stack<ScriptType> {
    static constexpr Parameter kParameter{Parameter::Kind::Type};
    static const ScriptType& Read(lua_State* lua, int index) { return *ReadType(lua, index, kParameter); }
    static void Push(lua_State* lua, const ScriptType& type) { PushType(lua, *type.info); }
};

/// A class to search for.
template <>
struct Stack<ObjectKind> {
    static constexpr Parameter kParameter{Parameter::Kind::Type};
    static ObjectKind Read(lua_State* lua, int index);
};

/// A class to create.
template <>
struct Stack<ComponentType> {
    static constexpr Parameter kParameter{Parameter::Kind::Type};
    static const ComponentType& Read(lua_State* lua, int index);
};

// Compound values.

template <class T>
struct Stack<std::optional<T>> {
    static constexpr Parameter kParameter = Stack<T>::kParameter.OrNil();
    static std::optional<T> Read(lua_State* lua, int index) {
        // Tested before T is read, because T may accept nil itself: an optional string gives no
        // value for nil, not an empty text.
        if (IsNil(lua, index)) return std::nullopt;
        return std::optional<T>(std::in_place, Stack<T>::Read(lua, index));
    }
    static void Push(lua_State* lua, const std::optional<T>& value) {
        value ? Stack<T>::Push(lua, *value) : PushNil(lua);
    }
};

/// A tuple or a pair gives several results.
template <class... Values>
struct Stack<std::tuple<Values...>> {
    static void Push(lua_State* lua, const std::tuple<Values...>& values) {
        // The comma fold runs from left to right, so the results lie on the stack in tuple order.
        // An empty tuple pushes nothing.
        std::apply([lua](const auto&... value) { (StackOf<Values>::Push(lua, value), ...); }, values);
    }
};

// A pair converts to a temporary tuple for the push, so first comes below second.
template <class First, class Second>
struct Stack<std::pair<First, Second>> : Stack<std::tuple<First, Second>> {};

template <class Element>
struct Stack<std::vector<Element>> {
    using Vector = std::vector<Element>;
    // The pointer to the element's parameter lets a check go down into the list, through nested
    // vectors too.
    static constexpr Parameter kParameter{
        .kind = Parameter::Kind::List, .acceptsNil = true, .element = &Stack<Element>::kParameter};

    static Vector Read(lua_State* lua, int index) {
        Vector vector;
        // Nil has no elements and gives an empty vector.
        ReadElements(lua, index, kParameter,
                     [&](int element) { vector.push_back(Stack<Element>::Read(lua, element)); });
        return vector;
    }
    static void Push(lua_State* lua, Vector vector) {
        // The list needs an address that outlasts this call, so the vector moves into shared
        // memory that the list's lifetime owns. Edits by the script reach this vector, not the one
        // the caller passed.
        const auto copy = std::make_shared<Vector>(std::move(vector));
        PushLive(lua, *copy, {copy});
    }
    // The list works on the vector itself, so the lifetime has to keep that vector, or the value
    // it is part of, valid.
    static void PushLive(lua_State* lua, Vector& vector, Lifetime lifetime) {
        // Static because the list keeps only a pointer to the table, which is made once for each
        // element type.
        static constexpr ListOperations kOperations{Size, PushElement, Insert, Erase};
        PushList(lua, {&vector, &kOperations, std::move(lifetime)});
    }

private:
    static size_t Size(const void* vector) { return static_cast<const Vector*>(vector)->size(); }
    static void PushElement(lua_State* lua, const void* vector, size_t position) {
        Stack<Element>::Push(lua, (*static_cast<const Vector*>(vector))[position]);
    }
    static void Insert(lua_State* lua, int index, void* target, size_t position) {
        // Converted before the vector is touched, so an element of the wrong type throws and
        // leaves the list as it was.
        Element element = Stack<Element>::Read(lua, index);
        Vector& vector = *static_cast<Vector*>(target);
        // A position past the end appends: position 9 in a vector of three elements inserts at 3.
        vector.insert(vector.begin() + std::min(position, vector.size()), std::move(element));
    }
    // Position plus count must not exceed the size, since the iterators are formed without a test
    // here.
    static void Erase(void* target, size_t position, size_t count) {
        Vector& vector = *static_cast<Vector*>(target);
        vector.erase(vector.begin() + position, vector.begin() + position + count);
    }
};

// Read is inherited and returns a vector, which has to stay alive for as long as a span over it is
// used.
template <class Element>
struct Stack<std::span<const Element>> : Stack<std::vector<Element>> {
    static void Push(lua_State* lua, std::span<const Element> elements) {
        Stack<std::vector<Element>>::Push(lua, {elements.begin(), elements.end()});
    }
};

/// A map crosses as a plain table, by copy.
template <class Map>
struct MapStack {
    using Key = Stack<typename Map::key_type>;
    using Value = Stack<typename Map::mapped_type>;
    static constexpr Parameter kParameter{Parameter::Kind::Table, true};

    static Map Read(lua_State* lua, int index) {
        Map map;
        // emplace keeps the first entry when two Lua keys become one native key. The number 1 and
        // the text "1" both read as "1" for a string key, and which comes first depends on Lua's
        // traversal order.
        ForEachPair(lua, index, [&](int key, int value) { map.emplace(Key::Read(lua, key), Value::Read(lua, value)); });
        return map;
    }
    static void Push(lua_State* lua, const Map& map) {
        // The table stays below each pair, where StorePair expects it. Key and value therefore
        // have to push exactly one value each; an entry whose key goes out as nil is left out.
        PushNewTable(lua);
        for (const auto& [key, value] : map) {
            Key::Push(lua, key);
            Value::Push(lua, value);
            StorePair(lua);
        }
    }
};

template <class... Traits>
struct Stack<std::map<Traits...>> : MapStack<std::map<Traits...>> {};
template <class... Traits>
struct Stack<std::unordered_map<Traits...>> : MapStack<std::unordered_map<Traits...>> {};

/// Pushes a variable so that scripts edit a vector or a record in place. It is a part of the value at `ownerIndex`,
/// or lasts the whole run when that is 0.
template <class T>
void PushVariable(lua_State* lua, T& variable, int ownerIndex) {
    if constexpr (std::is_const_v<T>) {
        // A constant variable takes the ordinary push, so a constant vector reaches the script as
        // a copy it may edit freely.
        StackOf<T>::Push(lua, variable);
    } else if constexpr (RecordClass<T>) {
        // A record that can be owned by itself is preferred. Otherwise the reference borrows the
        // lifetime of the value it is part of, so that it does not outlive it.
        if (!Stack<T>::PushIfLasting(lua, variable))
            PushRecord(lua, NativeRecord(&variable, LifetimeOf(lua, ownerIndex)));
    } else if constexpr (requires { Stack<T>::PushLive(lua, variable, Lifetime()); }) {
        // Chosen by asking whether the type has a PushLive that takes this variable, as vectors
        // do.
        Stack<T>::PushLive(lua, variable, LifetimeOf(lua, ownerIndex));
    } else {
        // Numbers, texts, maps and math values go out by value, so a script's change to one does
        // not reach the variable.
        Stack<T>::Push(lua, variable);
    }
}

}  // namespace engine::script
