#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

struct EnumName {
    template <class Enum>
    EnumName(std::string_view name, Enum value) : name(name), value(static_cast<int>(value)) {}

    std::string_view name;
    int value;
};

using EnumNames = std::vector<EnumName>;

/// An enumeration gets names, for content files, log texts and scripts, through a function beside it:
///
///     inline engine::EnumNames NamesOf(Side) { return {{"Left", Side::Left}, {"Right", Side::Right}}; }
template <class Enum>
concept NamedEnum = std::is_enum_v<Enum> && requires(Enum value) {
    NamesOf(value);
};

/// Empty for an enumeration without names.
template <class Enum>
std::span<const EnumName> EnumNamesOf() {
    if constexpr (NamedEnum<Enum>) {
        static const EnumNames names = NamesOf(Enum{});
        return names;
    } else {
        return {};
    }
}

/// The value's name, or its number when it has none.
inline std::string EnumToString(std::span<const EnumName> names, int value) {
    for (const EnumName& entry : names) {
        if (entry.value == value) return std::string(entry.name);
    }
    return std::to_string(value);
}

template <class Enum>
std::string EnumToString(Enum value) {
    return EnumToString(EnumNamesOf<Enum>(), static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    for (const EnumName& entry : EnumNamesOf<Enum>()) {
        if (entry.name == name) return static_cast<Enum>(entry.value);
    }
    return std::nullopt;
}

}  // namespace engine
