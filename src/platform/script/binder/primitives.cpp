/*
 * Moves single values between native code and the Lua stack. Most reads pair a To function, which
 * answers an empty optional for a value that does not fit, with a Read function that turns the
 * empty answer into an ArgumentError. Integers too large for a plain Lua number travel as cdata,
 * which script helpers convert to and from eight raw bytes. ReadAny and PushAny carry values whose
 * type is known only at run time, and Pusher sends each stored alternative back to its typed push.
 */
#include "platform/script/binder/primitives.h"

#include "platform/base/strings.h"
#include "platform/base/utf16.h"
#include "platform/script/machine/box.h"
#include "platform/script/machine/math_values.h"

namespace engine::script {
namespace {

using Kind = Parameter::Kind;

// From here on Lua prints a number with an exponent, so integers take their exact form; see lua/integers.lua.
constexpr std::int64_t kFirstWideInteger = 100'000'000'000'000;

// Lets the optional-returning conversions serve as throwing reads, with the expected kind named in
// the error.
template <class T>
T Required(std::optional<T> value, lua_State* lua, int index, Kind kind) {
    if (!value) throw ArgumentError(lua, index, {kind});
    return *value;
}

// Text above the signed range gets a second try as unsigned and keeps its bits, so
// "18446744073709551615" comes back as -1.
std::optional<std::int64_t> ParseInteger64(std::string_view text) {
    if (const auto value = ParseInt64(text)) return value;
    if (const auto value = ParseUInt64(text)) return static_cast<std::int64_t>(*value);
    return std::nullopt;
}

// The null test comes first because the later branches dereference the pointer. Documents, value
// lists and math values are pushed in their own Lua forms; any other type stays a record.
void PushStored(lua_State* lua, const NativeRecord& record) {
    const auto [pointer, type] = record.declared;
    if (!pointer) return lua_pushnil(lua);
    if (*type == typeid(Json)) return PushJson(lua, *static_cast<const Json*>(pointer));
    if (*type == typeid(LuaValues)) return Stack<LuaValues>::Push(lua, *static_cast<const LuaValues*>(pointer));
    if (const auto shape = ShapeOf(*type)) return PushMath(lua, *shape, static_cast<const float*>(pointer));
    PushRecord(lua, record);
}

struct Pusher {
    void operator()(std::monostate) const { lua_pushnil(lua); }
    void operator()(const NativeRecord& record) const { PushStored(lua, record); }
    void operator()(const std::shared_ptr<const Reference>& reference) const { reference->Push(lua); }
    // Takes the alternatives without an overload above, so each of them needs a Stack
    // specialisation with a suitable Push.
    template <class T>
    void operator()(const T& value) const {
        Stack<T>::Push(lua, value);
    }

    lua_State* lua;
};

}  // namespace

// Empty for anything but cdata, and for cdata from which the helper makes no bytes. The index has
// to be absolute, since the helper is pushed before the value is looked up.
std::optional<WideInteger> ToWideInteger(lua_State* lua, int index) {
    if (lua_type(lua, index) != kLuaTypeCData) return std::nullopt;
    PushHelper(lua, "integerToBytes");
    lua_pushvalue(lua, index);
    lua_call(lua, 1, 2);
    std::optional<WideInteger> integer;
    if (const char* bytes = lua_tostring(lua, -2)) {
        integer = {0, lua_toboolean(lua, -1) != 0};
        // The bytes belong to a Lua string, so they are copied out before the pop below lets go of
        // it.
        std::memcpy(&integer->bits, bytes, sizeof(integer->bits));
    }
    lua_pop(lua, 2);
    return integer;
}

// The range tests come before the casts because casting a double that does not fit is undefined in
// C++. NaN fails every comparison and gives an empty result.
std::optional<std::int64_t> TruncateToInteger64(double number) {
    constexpr double kSignedEnd = 0x1p63;
    if (number >= -kSignedEnd && number < kSignedEnd) return static_cast<std::int64_t>(number);
    // Values from 2^63 up to, but not including, 2^64 keep their unsigned bits: 2^63 itself comes
    // back as the lowest signed integer.
    if (number > 0 && number < 2 * kSignedEnd) return static_cast<std::int64_t>(static_cast<std::uint64_t>(number));
    return std::nullopt;
}

// Tests the type instead of asking lua_tonumber alone, which would also convert a text such as
// "5".
std::optional<double> ToNumber(lua_State* lua, int index) {
    if (lua_type(lua, index) == LUA_TNUMBER) return lua_tonumber(lua, index);
    const auto integer = ToWideInteger(lua, index);
    return integer ? std::optional(integer->ToValue().AsNumber()) : std::nullopt;
}

// The range is tested, not wholeness, so 2.9 gives 2. The wide result keeps 4294967295 positive
// until a caller narrows it.
std::optional<std::int64_t> ToInteger32(lua_State* lua, int index) {
    if (lua_type(lua, index) != LUA_TNUMBER) return std::nullopt;
    const double number = lua_tonumber(lua, index);
    return IsInteger32(number) ? std::optional(static_cast<std::int64_t>(number)) : std::nullopt;
}

std::optional<std::int64_t> ToInteger64(lua_State* lua, int index) {
    if (lua_type(lua, index) == LUA_TNUMBER) return TruncateToInteger64(lua_tonumber(lua, index));
    if (lua_type(lua, index) == LUA_TSTRING) return ParseInteger64(ReadString(lua, index));
    const auto integer = ToWideInteger(lua, index);
    return integer ? std::optional(integer->bits) : std::nullopt;
}

// A text of one digit is a character, not a code: "7" gives 55, while the number 7 gives 7. Codes
// are cut to 16 bits, so 65601 gives 65. Empty text is refused, as is a character that takes two
// UTF-16 units.
std::optional<char16_t> ToCharacter(lua_State* lua, int index) {
    if (const auto code = ToInteger32(lua, index)) return static_cast<char16_t>(*code);
    if (lua_type(lua, index) != LUA_TSTRING) return std::nullopt;
    const std::u16string units = ToUtf16(ReadString(lua, index));
    return units.size() == 1 ? std::optional(units.front()) : std::nullopt;
}

bool IsNil(lua_State* lua, int index) {
    return lua_isnoneornil(lua, index);
}

void PushNil(lua_State* lua) {
    lua_pushnil(lua);
}

// Strict, unlike Lua's own truth test: nil and numbers are refused.
bool ReadBoolean(lua_State* lua, int index) {
    if (!lua_isboolean(lua, index)) throw ArgumentError(lua, index, {Kind::Boolean});
    return lua_toboolean(lua, index);
}

void PushBoolean(lua_State* lua, bool value) {
    lua_pushboolean(lua, value);
}

double ReadNumber(lua_State* lua, int index) {
    // Most arguments are plain numbers, which need no detour through an optional.
    if (lua_type(lua, index) == LUA_TNUMBER) return lua_tonumber(lua, index);
    return Required(ToNumber(lua, index), lua, index, Kind::Number);
}

void PushNumber(lua_State* lua, double value) {
    lua_pushnumber(lua, value);
}

double ReadSpreadNumber(lua_State* lua, int index) {
    // One look-up, where a type and a value would be two: a script function has checked the type already.
    int isNumber = 0;
    const double number = lua_tonumberx(lua, index, &isNumber);
    // The fallback takes 64-bit cdata and raises the error for everything else.
    return isNumber ? number : ReadNumber(lua, index);
}

std::int64_t ReadInteger32(lua_State* lua, int index) {
    // As for a number: the usual argument is read without an optional.
    if (lua_type(lua, index) == LUA_TNUMBER) {
        const double number = lua_tonumber(lua, index);
        // A number out of range falls through to ToInteger32, which refuses it again, so the error
        // has one source.
        if (IsInteger32(number)) return static_cast<std::int64_t>(number);
    }
    return Required(ToInteger32(lua, index), lua, index, Kind::Integer);
}

std::int64_t ReadInteger64(lua_State* lua, int index) {
    return Required(ToInteger64(lua, index), lua, index, Kind::Integer64);
}

void PushInteger64(lua_State* lua, std::int64_t bits, bool isUnsigned) {
    // The lower bound mirrors the upper one for signed values. For unsigned ones it is 0, because
    // negative bits mean a value of 2^63 or more: bits of -1 go out as the number -1 when signed,
    // but through the helper when unsigned.
    const std::int64_t lowestNarrow = isUnsigned ? 0 : 1 - kFirstWideInteger;
    if (bits >= lowestNarrow && bits < kFirstWideInteger) return lua_pushnumber(lua, static_cast<double>(bits));
    PushHelper(lua, "integerFromBytes");
    // The length is explicit because the bytes may contain zeros. ToWideInteger copies them back
    // in the same native order.
    lua_pushlstring(lua, reinterpret_cast<const char*>(&bits), sizeof(bits));
    lua_pushboolean(lua, isUnsigned);
    lua_call(lua, 2, 1);
}

char16_t ReadCharacter(lua_State* lua, int index) {
    return Required(ToCharacter(lua, index), lua, index, Kind::Character);
}

// lua_tolstring turns a number into text in its own stack slot, so the type seen at this index can
// change after a read.
std::string_view ReadString(lua_State* lua, int index) {
    size_t length = 0;
    if (const char* text = lua_tolstring(lua, index, &length)) return {text, length};
    if (IsNil(lua, index)) return "";

    const auto integer = ToWideInteger(lua, index);
    if (!integer) throw ArgumentError(lua, index, {Kind::String});
    PushString(lua, integer->ToValue().ToString());
    // The text takes the integer's place on the stack, which keeps the returned view valid. The
    // second pass then finds a string, so the recursion ends there.
    lua_replace(lua, index);
    return ReadString(lua, index);
}

void PushString(lua_State* lua, std::string_view text) {
    // An empty view may hold a null pointer, which is replaced before Lua sees it.
    lua_pushlstring(lua, text.empty() ? "" : text.data(), text.size());
}

LuaValue ReadAny(lua_State* lua, int index) {
    switch (lua_type(lua, index)) {
        case LUA_TNONE:
        case LUA_TNIL: return {};
        case LUA_TBOOLEAN: return lua_toboolean(lua, index) != 0;
        case LUA_TNUMBER: return lua_tonumber(lua, index);
        case LUA_TSTRING: return ReadString(lua, index);
    }
    if (const auto integer = ToWideInteger(lua, index)) return integer->ToValue();
    // Only a box of an object class is unpacked. Other boxes, tables and functions are kept as
    // references to the Lua value.
    if (const Box* box = ToBox(lua, index); box && box->table->IsObjectClass()) return box->GetObject();
    return LuaValue::Of(Reference::To(lua, index));
}

void PushAny(lua_State* lua, const LuaValue& value) {
    // Repeated for each value, so a long list grows the stack as it is pushed.
    if (!lua_checkstack(lua, LUA_MINSTACK)) throw ScriptError("too many values for the Lua stack");
    std::visit(Pusher{lua}, value.GetStorage());
}

LuaValues ReadRest(lua_State* lua, int index) {
    LuaValues values;
    for (const int top = lua_gettop(lua); index <= top; ++index) values.push_back(ReadAny(lua, index));
    return values;
}

std::shared_ptr<const Reference> ReadReference(lua_State* lua, int index, const Parameter& parameter) {
    if (FitOf(lua, index, parameter) == Fit::None) throw ArgumentError(lua, index, parameter);
    return IsNil(lua, index) ? nullptr : Reference::To(lua, index);
}

void PushHandle(lua_State* lua, const LuaHandle& handle) {
    handle.IsSet() ? handle.GetReference()->Push(lua) : lua_pushnil(lua);
}

// Nil gives an empty list, a bare function is wrapped in a bridge for the parameter's callback
// type, and an existing callback value is converted to that type. Both later routes dereference
// parameter.callback, so it has to be set.
CallbackList ReadCallback(lua_State* lua, int index, const Parameter& parameter) {
    if (FitOf(lua, index, parameter) == Fit::None) throw ArgumentError(lua, index, parameter);
    if (IsNil(lua, index)) return {};
    DelegateFactory& factory = Machine::Of(lua).factory;
    if (lua_isfunction(lua, index))
        return factory.GetBridge(*parameter.callback, {Stack<LuaFunction>::Read(lua, index)});
    return *factory.Convert(Stack<CallbackValue>::Read(lua, index), *parameter.callback);
}

void PushCallback(lua_State* lua, const CallbackType& type, const CallbackList& entries) {
    entries ? Stack<CallbackValue>::Push(lua, {&type, entries}) : lua_pushnil(lua);
}

void ForEachPair(lua_State* lua, int index, const std::function<void(int key, int value)>& visit) {
    if (IsNil(lua, index)) return;
    if (!lua_istable(lua, index)) throw ArgumentError(lua, index, {Kind::Table});
    lua_pushnil(lua);
    // This slot holds the key that lua_next needs to go on. The value lands one above it and the
    // copied key two above.
    const int cursor = lua_gettop(lua);
    while (lua_next(lua, index)) {
        // The visitor gets a copy of the key, because reading a number as a text changes it in place.
        lua_pushvalue(lua, cursor);
        visit(cursor + 2, cursor + 1);
        // Drops the value, the key's copy and anything the visitor left, so that the original key
        // is on top again. The visitor must not add keys to the table, which would upset lua_next.
        lua_settop(lua, cursor);
    }
}

void PushNewTable(lua_State* lua) {
    lua_newtable(lua);
}

void StorePair(lua_State* lua) {
    // Lua raises an error for a nil key, so such a pair is dropped whole.
    lua_isnil(lua, -2) ? lua_pop(lua, 2) : lua_rawset(lua, -3);
}

}  // namespace engine::script
