#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

/// Keeps keys in insertion order, and 64-bit integers apart from doubles.
using Json = nlohmann::ordered_json;

/// Takes a byte-order mark. Throws `FormatError` naming `source` and the position; the message quotes none of the
/// text, which may hold a secret.
Json ParseJson(std::string_view text, std::string_view source);
/// Throws as `ParseJson` would, and holds no document: for a check of a file that may be large.
void CheckJsonText(std::string_view text, std::string_view source);

/// Compact unless an indent is given. Invalid UTF-8 is written as U+FFFD.
std::string ToJsonText(const Json& value, int indent = -1);

/// A number that prints as the shortest text of the 32-bit value: 0.1 rather than 0.10000000149.
Json JsonFromFloat(float value);

}  // namespace engine
