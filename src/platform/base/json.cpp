#include "platform/base/json.h"

#include <algorithm>

#include "platform/base/error.h"
#include "platform/base/strings.h"

namespace engine {
namespace {

// Copying, printing and walking a document all recurse, so a hostile one could overflow the stack.
constexpr int kDeepestNesting = 256;

bool IsNestedTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size() && depth <= kDeepestNesting; ++i) {
        const char letter = text[i];
        if (letter == '"') {
            inString = !inString;
        } else if (inString) {
            if (letter == '\\') ++i;
        } else if (letter == '[' || letter == '{') {
            ++depth;
        } else if (letter == ']' || letter == '}') {
            --depth;
        }
    }
    return depth > kDeepestNesting;
}

}  // namespace

Json ParseJson(std::string_view text, std::string_view source) {
    if (IsNestedTooDeeply(text)) throw FormatError("{0}: JSON is nested deeper than {1}", source, kDeepestNesting);
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        const std::string_view before = text.substr(0, error.byte > 0 ? error.byte - 1 : 0);
        const auto line = std::ranges::count(before, '\n') + 1;
        const size_t column = before.size() - (before.rfind('\n') + 1) + 1;
        throw FormatError("{0}: invalid JSON at line {1}, column {2}", source, line, column);
    } catch (const Json::out_of_range&) {
        throw FormatError("{0}: a JSON number is too large", source);
    }
}

std::string ToJsonText(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

Json JsonFromFloat(float value) {
    return ParseDouble(FormatArg(value).ToString()).value_or(value);
}

}  // namespace engine
