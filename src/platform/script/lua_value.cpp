/*
 * Holds one script value in a variant and converts it to and from native types. Constructors pick
 * the variant's alternative: math values, lists and JSON documents become native records, while
 * tables and functions stay as references into the Lua state. The Is methods look only at the
 * stored alternative and the As methods build on them, either throwing through ThrowKind or giving
 * an empty result. ToFormatArg and ToJson test the kinds in turn, nil first, so the later branches
 * can count on a live value.
 */
#include "platform/script/lua_value.h"

#include "platform/base/math.h"
#include "platform/script/binder/script_call.h"
#include "platform/script/machine/machine.h"

namespace engine {
namespace {

// This is 2^53: up to it a double holds every integer, while 2^53 + 1 already rounds back to 2^53.
constexpr double kLargestExactInteger = 9007199254740992.0;

template <class T>
script::NativeRecord CopyOf(T value) {
    return script::NativeRecord(std::make_shared<T>(std::move(value)));
}

}  // namespace

LuaValue::LuaValue() = default;
LuaValue::LuaValue(const LuaValue&) = default;
LuaValue::LuaValue(LuaValue&&) noexcept = default;
LuaValue& LuaValue::operator=(const LuaValue&) = default;
LuaValue& LuaValue::operator=(LuaValue&&) noexcept = default;
LuaValue::~LuaValue() = default;

LuaValue::LuaValue(std::nullptr_t) {}
LuaValue::LuaValue(std::string text) : m_Storage(std::move(text)) {}
LuaValue::LuaValue(std::string_view text) : m_Storage(std::string(text)) {}
// A null pointer becomes nil, since constructing a std::string from null is undefined.
LuaValue::LuaValue(const char* text) : m_Storage(text ? Storage(std::string(text)) : Storage()) {}
LuaValue::LuaValue(const Bytes& bytes) : m_Storage(ToText(bytes)) {}
LuaValue::LuaValue(const LuaHandle& handle) : m_Storage(handle.IsSet() ? Storage(handle.GetReference()) : Storage()) {}
LuaValue::LuaValue(Object* object) : m_Storage(Ref<Object>(object)) {}
LuaValue::LuaValue(Object& object) : LuaValue(&object) {}
LuaValue::LuaValue(const Vector2& vector) : m_Storage(CopyOf(vector)) {}
LuaValue::LuaValue(const Vector3& vector) : m_Storage(CopyOf(vector)) {}
LuaValue::LuaValue(const Vector4& vector) : m_Storage(CopyOf(vector)) {}
LuaValue::LuaValue(const Quaternion& rotation) : m_Storage(CopyOf(rotation)) {}
LuaValue::LuaValue(const Color& color) : m_Storage(CopyOf(color)) {}
LuaValue::LuaValue(const Rect& rect) : m_Storage(CopyOf(rect)) {}

LuaValue LuaValue::Of(Storage storage) {
    LuaValue value;
    value.m_Storage = std::move(storage);
    return value;
}

// The elements are kept as a native record, not as a Lua table, so IsTable is false for the
// result.
LuaValue LuaValue::List(LuaValues elements) {
    return Of(CopyOf(std::move(elements)));
}

LuaValue LuaValue::FromJson(Json document) {
    return Of(CopyOf(std::move(document)));
}

// Nil has three forms: an empty variant, a reference to no live object, and a record whose pointer
// is null. Testing for monostate alone would miss the last two.
bool LuaValue::IsNil() const {
    if (const auto* object = std::get_if<Ref<Object>>(&m_Storage)) return !*object;
    if (const auto* record = std::get_if<script::NativeRecord>(&m_Storage)) return !record->declared.pointer;
    return std::holds_alternative<std::monostate>(m_Storage);
}

bool LuaValue::IsBool() const {
    return std::holds_alternative<bool>(m_Storage);
}

bool LuaValue::IsNumber() const {
    return std::holds_alternative<double>(m_Storage) || std::holds_alternative<std::int64_t>(m_Storage) ||
           std::holds_alternative<std::uint64_t>(m_Storage);
}

bool LuaValue::IsString() const {
    return std::holds_alternative<std::string>(m_Storage);
}

bool LuaValue::IsTable() const {
    const auto reference = GetReference();
    return reference && reference->LuaType() == LUA_TTABLE;
}

bool LuaValue::IsFunction() const {
    const auto reference = GetReference();
    return reference && reference->LuaType() == LUA_TFUNCTION;
}

// As in Lua, 0 and the empty string count as true.
bool LuaValue::IsTruthy() const {
    return IsBool() ? AsBool() : !IsNil();
}

bool LuaValue::AsBool() const {
    if (!IsBool()) ThrowKind("boolean");
    return std::get<bool>(m_Storage);
}

// Integers are taken out first, because the final std::get would throw for them. Those beyond 2^53
// may lose their low digits here; AsInt64 returns stored integers without going through a double.
double LuaValue::AsNumber() const {
    if (const auto* integer = std::get_if<std::int64_t>(&m_Storage)) return static_cast<double>(*integer);
    if (const auto* integer = std::get_if<std::uint64_t>(&m_Storage)) return static_cast<double>(*integer);
    if (!IsNumber()) ThrowKind("number");
    return std::get<double>(m_Storage);
}

int LuaValue::AsInt() const {
    return Mathf::TruncateToInt(AsNumber());
}

std::int64_t LuaValue::AsInt64() const {
    if (const auto* integer = std::get_if<std::int64_t>(&m_Storage)) return *integer;
    if (const auto* integer = std::get_if<std::uint64_t>(&m_Storage)) return static_cast<std::int64_t>(*integer);
    const auto integer = script::TruncateToInteger64(AsNumber());
    if (!integer) ThrowKind("64-bit integer");
    return *integer;
}

const std::string& LuaValue::AsString() const {
    if (!IsString()) ThrowKind("string");
    return std::get<std::string>(m_Storage);
}

LuaTable LuaValue::AsTable() const {
    return IsTable() ? LuaTable(GetReference()) : LuaTable();
}

LuaFunction LuaValue::AsFunction() const {
    return IsFunction() ? LuaFunction(GetReference()) : LuaFunction();
}

// Numbers that came from Lua as doubles print like integers when they are whole: 3.0 gives 3,
// while 2.5 stays as it is.
FormatArg LuaValue::ToFormatArg() const {
    if (IsNil()) return {};
    if (IsBool()) return AsBool();
    if (IsString()) return AsString();
    if (const auto* integer = std::get_if<std::int64_t>(&m_Storage)) return *integer;
    if (const auto* integer = std::get_if<std::uint64_t>(&m_Storage)) return *integer;
    if (const auto* number = std::get_if<double>(&m_Storage)) {
        // Infinity and NaN fail the first comparison, so they stay doubles and never reach
        // AsInt64, which could throw.
        const bool isWhole = std::abs(*number) <= kLargestExactInteger && std::trunc(*number) == *number;
        return isWhole ? FormatArg(AsInt64()) : FormatArg(*number);
    }
    if (const auto object = AsObject()) return object->GetName();
    if (const auto reference = GetReference())
        return script::CallHelper(reference->Lock(), "toText", {*this}).AsString();
    // Every other alternative has returned by now, so std::get finds a record. It is named by its
    // actual type, not by the declared one.
    return TypeName(*std::get<script::NativeRecord>(m_Storage).actual.type);
}

Json LuaValue::ToJson() const {
    if (IsNil()) return nullptr;
    if (IsBool()) return AsBool();
    if (IsString()) return AsString();
    if (const auto* integer = std::get_if<std::int64_t>(&m_Storage)) return *integer;
    if (const auto* integer = std::get_if<std::uint64_t>(&m_Storage)) return *integer;
    if (IsNumber()) return script::NumberToJson(AsNumber());

    const auto* record = std::get_if<script::NativeRecord>(&m_Storage);
    // A document from FromJson is handed back directly as a copy. The check needs the exact type,
    // since the cast goes through an untyped pointer.
    if (record && *record->declared.type == typeid(Json)) return *static_cast<const Json*>(record->declared.pointer);
    if (!IsTable()) ThrowKind("JSON value");
    const script::StackScope scope(GetReference()->Lock());
    // The table is pushed last, so lua_gettop gives its absolute index.
    GetReference()->Push(scope.State());
    return script::ReadJson(scope.State(), lua_gettop(scope.State()));
}

std::shared_ptr<const script::Reference> LuaValue::GetReference() const {
    const auto* reference = std::get_if<std::shared_ptr<const script::Reference>>(&m_Storage);
    return reference ? *reference : nullptr;
}

// Nil formats as nothing, so it is spelled out here. Calling AsString on the number 5 gives
// "string expected, got '5'".
void LuaValue::ThrowKind(std::string_view expected) const {
    throw ScriptError("{0} expected, got {1}", expected, IsNil() ? "nil" : "'" + ToString() + "'");
}

}  // namespace engine
