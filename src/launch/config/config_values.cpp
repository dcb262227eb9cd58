/*
 * Turns single JSON values into integers, flags, texts and versions, and looks up record members
 * by key. The list and optional readers in the header end in these overloads, so a bad item deep
 * in a list fails here, through its own reader.
 */
#include "launch/config/config_values.h"

#include <algorithm>

#include "platform/base/error.h"
#include "platform/base/strings.h"
#include "services/tables/config_row.h"

using namespace engine;

namespace ConfigValues {

void Read(int& value, const FieldReader& reader) {
    try {
        value = ConfigRow::ToInt(reader.GetJson());
    } catch (const Error& error) {
        reader.Fail(error.what());
    }
}

void Read(bool& value, const FieldReader& reader) {
    // Goes through the integer reader, so 2 gives true and 0 gives false.
    value = As<int>(reader) != 0;
}

void Read(std::string& value, const FieldReader& reader) {
    if (reader.GetJson().is_structured()) reader.Fail("expected a text");
    value = PlainText(reader.GetJson());
}

std::set<std::string> AsTextSet(const FieldReader& reader) {
    const auto texts = As<Texts>(reader);
    return {texts.begin(), texts.end()};
}

std::string PlainText(const Json& value) {
    if (value.is_null()) return {};
    return value.is_string() ? value.get<std::string>() : ToJsonText(value);
}

bool IsVersion(std::string_view text) {
    // One bad part is enough: "1.x.0" splits into "1", "x" and "0" and is refused.
    return std::ranges::all_of(Split(text, '.'), [](const std::string& part) { return ParseInt(part).has_value(); });
}

std::string AsVersion(const FieldReader& reader) {
    std::string version = reader.ReadText();
    if (!IsVersion(version)) reader.Fail("expected a version such as \"1.2.0\"");
    return version;
}

std::optional<FieldReader> FindMember(const FieldReader& record, std::string_view key) {
    std::optional<FieldReader> found;
    record.ForEachMember([&](const std::string& name, const FieldReader& member) {
        // The walk does not stop at a match: of two keys that differ in case, the later one wins
        // unless it is null.
        if (EqualsIgnoreCase(name, key) && !member.IsNull()) found = member;
    });
    return found;
}

}  // namespace ConfigValues
