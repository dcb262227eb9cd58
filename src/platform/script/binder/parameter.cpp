/*
 * Grades how well a Lua value suits a native parameter and words the error when it does not. FitOf
 * settles nil itself and passes other values to FitOfPresentValue, which chooses a check by the
 * parameter's kind. Grades rise from None through Loose and Converted to Exact, so they can be
 * compared directly. DescribeParameter and DescribeValue supply the two halves of ArgumentError's
 * message, as in "boolean expected, got string".
 */
#include "platform/script/binder/parameter.h"

#include "platform/script/machine/box.h"
#include "platform/script/machine/math_values.h"

namespace engine::script {
namespace {

using Kind = Parameter::Kind;

Fit FitIf(bool suits, Fit fit = Fit::Exact) {
    return suits ? fit : Fit::None;
}

Fit FitOfInteger(lua_State* lua, int index, const Parameter& parameter) {
    const bool isWide = parameter.kind == Kind::Integer64;
    if (!(isWide ? ToInteger64(lua, index) : ToInteger32(lua, index))) return Fit::None;
    if (lua_type(lua, index) == LUA_TSTRING) return Fit::Loose;
    if (lua_type(lua, index) != LUA_TNUMBER) return Fit::Exact;
    const double number = lua_tonumber(lua, index);
    // A Number parameter grades numbers as Converted, so between the two kinds 3 prefers the
    // integer and 3.5 prefers the number.
    return std::trunc(number) == number ? Fit::Exact : Fit::Loose;
}

Fit FitOfList(lua_State* lua, int index, const Parameter& parameter) {
    // Math values are tables too and must not pass for lists.
    const bool isTable = lua_istable(lua, index) && !ShapeOf(lua, index);
    if (!isTable && !ToRecord(lua, index, typeid(List))) return Fit::None;
    Fit worst = isTable ? Fit::Converted : Fit::Exact;
    // The worst element decides, and one that does not fit rules out the whole list. For a list of
    // strings, {1, "a"} grades Loose because of the 1. A table never rises above Converted, even
    // when empty, so a real List is preferred.
    ForEachElement(lua, index, [&](int element) { worst = std::min(worst, FitOf(lua, element, *parameter.element)); });
    return worst;
}

Fit FitOfObject(lua_State* lua, int index, const Parameter& parameter) {
    const Box* box = ToBox(lua, index);
    if (!box || !box->table->IsObjectClass()) return Fit::None;
    const Object* object = box->GetObject();
    // A destroyed object counts as nil, so only a parameter that accepts nil takes it. Its class
    // can still be compared through the box, which lets the matching overload win with Exact over
    // an unrelated one with Loose.
    if (!object) return FitIf(parameter.acceptsNil, box->table->IsA(*parameter.type) ? Fit::Exact : Fit::Loose);
    // Only the object's own class is Exact; a parameter of a base class gets Converted, so the
    // more specific overload wins.
    if (typeid(*object) == *parameter.type) return Fit::Exact;
    return FitIf(parameter.accepts(*object), Fit::Converted);
}

Fit FitOfCallback(lua_State* lua, int index, const Parameter& parameter) {
    // A plain function suits every callback type, as its signature cannot be checked. A
    // CallbackValue must convert to the wanted type and then ranks higher.
    if (lua_isfunction(lua, index)) return Fit::Converted;
    const auto* value = static_cast<const CallbackValue*>(ToRecord(lua, index, typeid(CallbackValue)));
    return FitIf(value && Machine::Of(lua).factory.Convert(*value, *parameter.callback));
}

Fit FitOfPresentValue(lua_State* lua, int index, const Parameter& parameter) {
    const int type = lua_type(lua, index);
    switch (parameter.kind) {
        case Kind::Any:
        // The lowest grade that still fits, so that a parameter with a definite type wins over
        // these.
        case Kind::Rest: return Fit::Loose;
        case Kind::Boolean: return FitIf(type == LUA_TBOOLEAN);
        case Kind::Number: return FitIf(ToNumber(lua, index).has_value(), Fit::Converted);
        case Kind::Integer:
        case Kind::Integer64: return FitOfInteger(lua, index, parameter);
        case Kind::Character: return FitIf(ToCharacter(lua, index).has_value(), Fit::Converted);
        case Kind::String:
            return type == LUA_TSTRING ? Fit::Exact : FitIf(ToNumber(lua, index).has_value(), Fit::Loose);
        case Kind::Function: return FitIf(type == LUA_TFUNCTION);
        case Kind::Table: return FitIf(type == LUA_TTABLE, Fit::Converted);
        case Kind::Math: return FitOfMath(lua, index, parameter.shape);
        case Kind::Object: return FitOfObject(lua, index, parameter);
        case Kind::Record: return FitIf(ToRecord(lua, index, *parameter.type) != nullptr);
        case Kind::List: return FitOfList(lua, index, parameter);
        case Kind::Callback: return FitOfCallback(lua, index, parameter);
        case Kind::Type: return FitIf(ToType(lua, index) || ToNamedComponentType(lua, index), Fit::Converted);
    }
    return Fit::None;
}

}  // namespace

Fit FitOf(lua_State* lua, int index, const Parameter& parameter) {
    // An argument left out counts as nil here, which lets a call omit trailing optional arguments.
    if (!lua_isnoneornil(lua, index)) return FitOfPresentValue(lua, index, parameter);
    // An object parameter wins a nil over a text parameter, which only tolerates it.
    return FitIf(parameter.acceptsNil, parameter.kind == Kind::String ? Fit::Loose : Fit::Converted);
}

std::string DescribeParameter(lua_State* lua, const Parameter& parameter) {
    switch (parameter.kind) {
        case Kind::Any: return "value";
        case Kind::Rest: return "...";
        case Kind::Boolean: return "boolean";
        case Kind::Number:
        case Kind::Integer: return "number";
        case Kind::Integer64: return "64-bit integer";
        case Kind::Character: return "character";
        case Kind::String: return "string";
        case Kind::Function:
        case Kind::Callback: return "function";
        case Kind::Table: return "table";
        case Kind::Math: return std::string(NameOf(parameter.shape));
        case Kind::Object:
        // A class that is not bound is still named, since NameOfClass falls back to the name of
        // its native type.
        case Kind::Record: return Machine::Of(lua).bindings.NameOfClass(*parameter.type);
        case Kind::List: return "list of " + DescribeParameter(lua, *parameter.element);
        case Kind::Type: return "type";
    }
    return {};
}

std::string DescribeValue(lua_State* lua, int index) {
    // Boxes and math values come before the plain type name, which would say only "userdata" or
    // "table".
    if (const Box* box = ToBox(lua, index)) return (box->IsAlive() ? "" : "destroyed ") + box->table->Name();
    // A math value's name alone would contradict the name of the shape that it does not fit.
    if (const auto shape = ShapeOf(lua, index))
        return std::string(NameOf(*shape)) + DescribeWrongComponent(lua, index, *shape);
    // Without this, passing 1e10 to an integer parameter would read "number expected, got number".
    if (lua_type(lua, index) == LUA_TNUMBER && !ToInteger32(lua, index)) return "a number out of range";
    return lua_typename(lua, lua_type(lua, index));
}

// The text is made at once, while the value is still on the Lua stack. A handler may later change
// the index, as when an element's error is moved to its list, and the text still describes the
// element.
ArgumentError::ArgumentError(lua_State* lua, int index, const Parameter& parameter)
    : ScriptError("{0} expected, got {1}", DescribeParameter(lua, parameter), DescribeValue(lua, index)),
      index(index) {}

// The problem goes in as an argument and not as the format, so braces in it are not taken for
// placeholders.
ArgumentError::ArgumentError(int index, std::string_view problem) : ScriptError("{0}", problem), index(index) {}

UntypedArgumentError::UntypedArgumentError(int position, std::string_view problem)
    : ScriptError("{0}", problem), position(position) {}

}  // namespace engine::script
