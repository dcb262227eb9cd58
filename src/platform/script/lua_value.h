#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/base/format.h"
#include "platform/base/json.h"
#include "platform/script/native_record.h"

namespace engine {

struct Color;
struct Quaternion;
struct Rect;
struct Vector4;
class LuaFunction;
class LuaHandle;
class LuaTable;
class LuaValue;

namespace script {
class Reference;
}

using LuaValues = std::vector<LuaValue>;

/// Any value that passes between native code and scripts: an argument, a result, or something a script asked us to
/// keep. It starts as nil. Native values convert to it by themselves.
class LuaValue {
public:
    using Storage = std::variant<std::monostate, bool, double, std::int64_t, std::uint64_t, std::string, Ref<Object>,
                                 script::NativeRecord, std::shared_ptr<const script::Reference>>;

    LuaValue();
    LuaValue(std::nullptr_t);
    LuaValue(std::string text);
    LuaValue(std::string_view text);
    LuaValue(const char* text);
    LuaValue(const Bytes& bytes);
    LuaValue(const LuaHandle& handle);
    LuaValue(Object* object);
    LuaValue(Object& object);
    LuaValue(const Vector2& vector);
    LuaValue(const Vector3& vector);
    LuaValue(const Vector4& vector);
    LuaValue(const Quaternion& rotation);
    LuaValue(const Color& color);
    LuaValue(const Rect& rect);
    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T> LuaValue(T number) : m_Storage(Widen(number)) {}
    template <class T>
    LuaValue(const Ref<T>& object) : LuaValue(static_cast<Object*>(object.Get())) {}
    template <class T>
    LuaValue(const std::shared_ptr<T>& record) : LuaValue(Of(script::NativeRecord(record))) {}
    template <class T>
    LuaValue(const std::optional<T>& value) : LuaValue(value ? LuaValue(*value) : LuaValue()) {}

    LuaValue(const LuaValue&);
    LuaValue(LuaValue&&) noexcept;
    LuaValue& operator=(const LuaValue&);
    LuaValue& operator=(LuaValue&&) noexcept;
    ~LuaValue();

    static LuaValue Of(Storage storage);
    /// Scripts receive a list object.
    static LuaValue List(LuaValues elements);
    template <class T>
    static LuaValue List(const std::vector<T>& elements) {
        return List(LuaValues(elements.begin(), elements.end()));
    }
    /// Scripts receive plain tables.
    static LuaValue FromJson(Json document);

    /// Also true for a destroyed object.
    bool IsNil() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsTable() const;
    bool IsFunction() const;
    /// As a Lua condition sees it: everything but nil and false.
    bool IsTruthy() const;

    // These throw `ScriptError` for a value of another kind. Integers truncate toward zero.
    bool AsBool() const;
    double AsNumber() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    const std::string& AsString() const;

    // These give none for a value of another kind.
    LuaTable AsTable() const;
    LuaFunction AsFunction() const;
    template <class T = Object>
    Ref<T> AsObject() const {
        const auto* object = std::get_if<Ref<Object>>(&m_Storage);
        return object ? dynamic_cast<T*>(object->Get()) : nullptr;
    }

    /// For `FormatList`. A whole number counts as an integer, and nil prints as nothing.
    FormatArg ToFormatArg() const;
    std::string ToString() const { return ToFormatArg().ToString(); }
    /// Throws `ScriptError` for what JSON cannot hold, such as a function.
    Json ToJson() const;

    const Storage& GetStorage() const { return m_Storage; }

private:
    template <class T>
    static auto Widen(T number) {
        if constexpr (std::is_same_v<T, bool>) {
            return number;
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<double>(number);
        } else if constexpr (std::is_unsigned_v<T>) {
            return static_cast<std::uint64_t>(number);
        } else {
            return static_cast<std::int64_t>(number);
        }
    }

    std::shared_ptr<const script::Reference> GetReference() const;
    [[noreturn]] void ThrowKind(std::string_view expected) const;

    Storage m_Storage;
};

/// As the last parameter of a bound function it takes all remaining arguments; as its result, it gives several.
struct Variadic : LuaValues {
    Variadic() = default;
    Variadic(LuaValues values) : LuaValues(std::move(values)) {}
};

}  // namespace engine
