#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/script/script_error.h"

struct lua_State;

namespace engine {
class Object;
}

namespace engine::script {

struct CallbackType;

/// The math values, which scripts hold as tables of numbers.
enum class Shape { Vector2, Vector3, Vector4, Quaternion, Color, Rect };

/// What a native parameter takes. Choosing an overload and wording an error read only this, so they need no templates.
struct Parameter {
    enum class Kind {
        Any,
        Rest,
        Boolean,
        Number,
        Integer,
        Integer64,
        Character,
        String,
        Function,
        Table,
        Math,
        Object,
        Record,
        List,
        Callback,
        Type
    };

    Kind kind;
    bool acceptsNil = false;
    const std::type_info* type = nullptr;             // Object, Record
    bool (*accepts)(const Object& object) = nullptr;  // Object
    const Parameter* element = nullptr;               // List
    const CallbackType* callback = nullptr;           // Callback
    Shape shape = Shape::Vector2;                     // Math

    /// Whether scripts could not tell the two apart, as with a `Ref<T>` and a `T&`.
    bool IsAlike(const Parameter& other) const {
        return kind == other.kind && type == other.type && shape == other.shape && callback == other.callback;
    }

    constexpr Parameter OrNil() const {
        Parameter optional = *this;
        optional.acceptsNil = true;
        return optional;
    }
};

/// How well a Lua value suits a parameter.
enum class Fit { None, Loose, Converted, Exact };

Fit FitOf(lua_State* lua, int index, const Parameter& parameter);

/// "number", "Transform", "list of string".
std::string DescribeParameter(lua_State* lua, const Parameter& parameter);
/// "no value", "string", "destroyed Transform".
std::string DescribeValue(lua_State* lua, int index);

/// A Lua value does not suit the parameter it was read for.
class ArgumentError : public ScriptError {
public:
    ArgumentError(lua_State* lua, int index, const Parameter& parameter);
    /// A reader's own account of what was wrong with the value at `index`.
    ArgumentError(int index, std::string_view problem);

    int index;
};

/// A native side found wrong a value that it was given untyped and read itself. `position` counts the arguments
/// from 1, self left out, so that the binder names the argument as it does for a typed one.
class UntypedArgumentError : public ScriptError {
public:
    UntypedArgumentError(int position, std::string_view problem);

    int position;
};

/// Runs `read`, a native side's reading of its argument at `position`, and names that argument in what it throws.
template <class Read>
auto ReadArgument(int position, Read&& read) -> decltype(read()) {
    try {
        return read();
    } catch (const Error& error) {
        throw UntypedArgumentError(position, error.what());
    }
}

}  // namespace engine::script
