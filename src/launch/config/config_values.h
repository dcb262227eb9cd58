#pragma once

#include <optional>
#include <set>

#include "platform/base/json.h"
#include "platform/scene/fields/field_reader.h"

/// Values of configuration files. People write these by hand, so an integer may be a numeric text or a boolean, and
/// null stands for an empty text. What cannot be converted throws, naming its place.
namespace ConfigValues {

void Read(int& value, const engine::FieldReader& reader);
void Read(bool& value, const engine::FieldReader& reader);
void Read(std::string& value, const engine::FieldReader& reader);

template <class T>
void Read(std::vector<T>& values, const engine::FieldReader& reader) {
    values.clear();
    for (const engine::FieldReader& item : reader.Items()) Read(values.emplace_back(), item);
}

/// A value that a file may leave out. Null leaves it out too.
template <class T>
void Read(std::optional<T>& value, const engine::FieldReader& reader) {
    value.reset();
    if (!reader.IsNull()) Read(value.emplace(), reader);
}

template <class T>
T As(const engine::FieldReader& reader) {
    T value{};
    Read(value, reader);
    return value;
}

using Texts = std::vector<std::string>;
std::set<std::string> AsTextSet(const engine::FieldReader& reader);

/// A text as it stands, nothing for null, and any other value as JSON.
std::string PlainText(const engine::Json& value);

/// Whether the text is made of dotted numbers.
bool IsVersion(std::string_view text);
std::string AsVersion(const engine::FieldReader& reader);

/// A record's member, whatever the case of its key. None when it is absent or null.
std::optional<engine::FieldReader> FindMember(const engine::FieldReader& record, std::string_view key);

/// Leaves `value` alone when the record has no such member.
template <class T>
void ReadMember(const engine::FieldReader& record, std::string_view key, T& value) {
    if (const auto member = FindMember(record, key)) Read(value, *member);
}

}  // namespace ConfigValues
