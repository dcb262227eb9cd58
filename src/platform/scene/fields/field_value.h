/*
 * Picks at compile time how a field of a given type is read and copied, then hides the type behind
 * function pointers. `FieldValue<T>` is the entry: plain values go to `ReadValue` and assignment,
 * records to their own field table, and containers call the `FieldValue` of their elements. The
 * copy map travels down with them, so that references deep inside are remapped too.
 * `ErasedValue<T>` wraps the result as the `ValueType` that a `Field` works with.
 */
#pragma once

#include <array>
#include <concepts>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/fields/field_table.h"
#include "platform/scene/layers.h"

namespace engine {

template <class T>
class Fields;
// Declared ahead because `FieldValue` calls it for records.
template <class T>
const FieldTable& FieldsOf();

// The values that are copied by assignment. Another type joins them with a `ReadValue` in its own namespace.
void ReadValue(bool& value, const FieldReader& reader);
void ReadValue(float& value, const FieldReader& reader);
void ReadValue(double& value, const FieldReader& reader);
void ReadValue(std::string& value, const FieldReader& reader);
void ReadValue(Vector2& value, const FieldReader& reader);
void ReadValue(Vector3& value, const FieldReader& reader);
void ReadValue(Vector4& value, const FieldReader& reader);
void ReadValue(Quaternion& value, const FieldReader& reader);
void ReadValue(Color& value, const FieldReader& reader);
void ReadValue(Color32& value, const FieldReader& reader);
void ReadValue(Rect& value, const FieldReader& reader);
void ReadValue(Bounds& value, const FieldReader& reader);
void ReadValue(AnimationCurve& value, const FieldReader& reader);
void ReadValue(LayerMask& value, const FieldReader& reader);
/// A layer's number or name.
int ReadLayer(const FieldReader& reader);

// A bool is integral too, but the plain overload above wins over a template on an equal match, so
// a flag takes only true or false.
template <std::integral T>
void ReadValue(T& value, const FieldReader& reader) {
    // `ReadInteger` works in signed 64 bits, so the largest value of an unsigned 64-bit type is
    // capped at INT64_MAX. For a `uint8_t` the range is 0 to 255, and 300 fails instead of being
    // cut to 44.
    constexpr auto kMax = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
    value = static_cast<T>(reader.ReadInteger(std::numeric_limits<T>::min(), kMax));
}

template <class T>
requires std::is_enum_v<T>
void ReadValue(T& value, const FieldReader& reader) {
    value = static_cast<T>(reader.ReadEnum(EnumNamesOf<T>()));
}

/// A plain struct with a field table of its own.
template <class T>
concept Record = requires {
    &T::Describe;
};

/// How a field of type T is read and copied. Specialise it for a type that holds references and is no record.
template <class T>
struct FieldValue {
    static void Read(T& value, const FieldReader& reader) {
        if constexpr (Record<T>) {
            // Members that the JSON leaves out keep what `value` holds, which is how a record's
            // defaults survive.
            FieldsOf<T>().Read(value, reader);
        } else {
            ReadValue(value, reader);
        }
    }
    static void Copy(T& target, const T& source, const CopyMap& copies) {
        if constexpr (Record<T>) {
            FieldsOf<T>().Copy(target, source, copies);
        } else {
            // Plain assignment does not look at the copy map, so a reference inside such a type
            // would go on pointing into the original.
            target = source;
        }
    }
};

/// The copy of `original` if it has one, else `original` itself.
Object* Remap(Object* original, const CopyMap& copies);

template <class T>
struct FieldValue<Ref<T>> {
    static void Read(Ref<T>& value, const FieldReader& reader) {
        // The cast holds because the reader has checked the object against the same kind. A JSON
        // null clears the reference.
        value = static_cast<T*>(reader.ReadReference(ObjectKind::Of<T>()).Get());
    }
    static void Copy(Ref<T>& target, const Ref<T>& source, const CopyMap& copies) {
        // The cast relies on the map pairing an object with a copy of the same class.
        target = static_cast<T*>(Remap(source.GetObject(), copies));
    }
};

template <class T>
struct FieldValue<std::vector<T>> {
    static void Read(std::vector<T>& values, const FieldReader& reader) {
        // The list from the content replaces the old one and is not merged with it.
        values.clear();
        for (const FieldReader& item : reader.Items()) {
            // A separate value starts from T's defaults, whatever the list held before. It also
            // lets `std::vector<bool>` work, whose elements cannot be bound to a `bool&`.
            T value{};
            FieldValue<T>::Read(value, item);
            values.push_back(std::move(value));
        }
    }
    static void Copy(std::vector<T>& target, const std::vector<T>& source, const CopyMap& copies) {
        // Emptied before `source` is read, so the two must be different vectors.
        target.clear();
        for (const T& original : source) {
            T value{};
            FieldValue<T>::Copy(value, original, copies);
            target.push_back(std::move(value));
        }
    }
};

template <class T, size_t N>
struct FieldValue<std::array<T, N>> {
    static void Read(std::array<T, N>& values, const FieldReader& reader) {
        const std::vector<FieldReader> items = reader.Items();
        // The size is part of the type, so a shorter or longer list is an error.
        if (items.size() != N) reader.Fail("expected a list of " + std::to_string(N));
        // Elements are read in place, so a record in the array keeps the members that its JSON
        // leaves out.
        for (size_t i = 0; i < N; ++i) FieldValue<T>::Read(values[i], items[i]);
    }
    static void Copy(std::array<T, N>& target, const std::array<T, N>& source, const CopyMap& copies) {
        for (size_t i = 0; i < N; ++i) FieldValue<T>::Copy(target[i], source[i], copies);
    }
};

template <class T, class Less>
struct FieldValue<std::map<std::string, T, Less>> {
    using Map = std::map<std::string, T, Less>;

    static void Read(Map& values, const FieldReader& reader) {
        values.clear();
        // `values[key]` creates the entry and T is read into it. If `Less` treats two keys as
        // equal, the second is read over the entry of the first.
        reader.ForEachMember(
            [&](const std::string& key, const FieldReader& item) { FieldValue<T>::Read(values[key], item); });
    }
    static void Copy(Map& target, const Map& source, const CopyMap& copies) {
        target.clear();
        for (const auto& [key, original] : source) FieldValue<T>::Copy(target[key], original, copies);
    }
};

template <class T>
struct FieldValue<std::optional<T>> {
    static void Read(std::optional<T>& value, const FieldReader& reader) {
        // Emptied first, so a value that follows starts from T's defaults and not from the
        // previous content. Null is handled here and does not reach T: an optional reference
        // becomes empty, not a held null.
        value.reset();
        if (!reader.IsNull()) FieldValue<T>::Read(value.emplace(), reader);
    }
    static void Copy(std::optional<T>& target, const std::optional<T>& source, const CopyMap& copies) {
        target.reset();
        if (source) FieldValue<T>::Copy(target.emplace(), *source, copies);
    }
};

/// A copy gets a record of its own. Null leaves the field's default, so content cannot empty a record that code fills.
template <class T>
struct FieldValue<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const FieldReader& reader) {
        // Made even for null, so the pointer is set after a read. A record that exists is written
        // in place, and whoever shares it sees the change.
        if (!value) value = std::make_shared<T>();
        if (!reader.IsNull()) FieldValue<T>::Read(*value, reader);
    }
    static void Copy(std::shared_ptr<T>& target, const std::shared_ptr<T>& source, const CopyMap& copies) {
        // Two fields that share one record in the original get separate records in the copy.
        target = source ? std::make_shared<T>() : nullptr;
        if (source) FieldValue<T>::Copy(*target, *source, copies);
    }
};

// `ErasedValue` treats these types as arrays of floats, so one with any other kind of member must
// stay out of the list.
template <class T>
concept MadeOfFloats = std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Vector4> ||
    std::same_as<T, Quaternion> || std::same_as<T, Color> || std::same_as<T, Rect>;

/// `FieldValue<T>` behind untyped pointers.
template <class T>
struct ErasedValue {
    // For example 3 for a `Vector3`, 1 for a bool or an int, and 0 for a text.
    static constexpr int kNumberCount = MadeOfFloats<T> ? sizeof(T) / sizeof(float) : std::is_arithmetic_v<T>;

    // The address must be that of a T itself, since a cast from `void*` adjusts nothing.
    static void Read(void* value, const FieldReader& reader) { FieldValue<T>::Read(*static_cast<T*>(value), reader); }
    static void Copy(void* target, const void* source, const CopyMap& copies) {
        FieldValue<T>::Copy(*static_cast<T*>(target), *static_cast<const T*>(source), copies);
    }
    static float GetNumber([[maybe_unused]] const void* value, [[maybe_unused]] int index) {
        // The index plays no part for a single number; `Field` lets only 0 through. Whole numbers
        // beyond 2^24 may lose precision: 16777217 reads as 16777216.
        if constexpr (std::is_arithmetic_v<T>) return static_cast<float>(*static_cast<const T*>(value));
        if constexpr (MadeOfFloats<T>) return static_cast<const float*>(value)[index];
        // Left for types without numbers, whose count of 0 makes `Field` throw before it gets
        // here.
        return 0;
    }
    static void SetNumber([[maybe_unused]] void* value, [[maybe_unused]] int index, [[maybe_unused]] float number) {
        // Rounds instead of cutting off, so an animated 2.7 is stored as 3. A bool is integral as
        // well: 0.4 rounds to 0 and gives false, 0.6 gives true.
        if constexpr (std::is_integral_v<T>) *static_cast<T*>(value) = static_cast<T>(Mathf::RoundToInt(number));
        if constexpr (std::is_floating_point_v<T>) *static_cast<T*>(value) = number;
        if constexpr (MadeOfFloats<T>) static_cast<float*>(value)[index] = number;
    }

    // One constant for each T with static lifetime, as `Field` keeps a reference to it and no
    // copy. The entries must follow the order of members in `ValueType`.
    static constexpr ValueType kType = {&Read, &Copy, kNumberCount, &GetNumber, &SetNumber};
};

}  // namespace engine
