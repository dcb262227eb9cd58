#include "platform/base/json.h"

#include <algorithm>

#include "platform/base/error.h"
#include "platform/base/strings.h"
#include "platform/base/text_place.h"

namespace engine {
namespace {

// Copying, printing and walking a document all recurse, so a hostile one could overflow the stack.
constexpr int kDeepestNesting = 256;
// The reader's own numbers for its faults.
constexpr int kNumberOutOfRange = 406;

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

bool IsJsonSpace(char letter) {
    return letter == ' ' || letter == '\t' || letter == '\n' || letter == '\r';
}

/// Where the reader stopped and why, in words that quote none of the text.
struct Fault {
    size_t offset;
    std::string reason;
};

/// The library's words after the context, less the text that it quotes: "unexpected ']'; expected ...".
std::string ReasonOf(std::string_view message) {
    constexpr std::string_view kContextEnd = " - ";
    constexpr std::string_view kQuote = "; last read:";
    const size_t contextEnd = message.find(kContextEnd);
    if (contextEnd != std::string_view::npos) message.remove_prefix(contextEnd + kContextEnd.size());
    return std::string(message.substr(0, message.find(kQuote)));
}

/// Keeps where a fault lies, which the library's exception for a number out of range does not tell. The library
/// gives the count of bytes read and the last token, which may hold a secret.
Fault FaultOf(size_t bytesRead, const std::string& token, const nlohmann::detail::exception& error) {
    if (error.id == kNumberOutOfRange)
        return {bytesRead - std::min(token.size(), bytesRead), "a number too large for JSON to hold"};
    return {bytesRead > 0 ? bytesRead - 1 : 0, ReasonOf(error.what())};
}

/// Builds the document as the library's own reader does.
class DocumentReader : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    explicit DocumentReader(Json& document) : json_sax_dom_parser(document, false) {}

    template <class Exception>
    bool parse_error(size_t bytesRead, const std::string& token, const Exception& error) {
        m_Fault = FaultOf(bytesRead, token, error);
        return false;
    }

    const std::optional<Fault>& GetFault() const { return m_Fault; }

private:
    std::optional<Fault> m_Fault;
};

/// Reads as `DocumentReader` does, and builds nothing.
class TextReader : public nlohmann::json_sax<Json> {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t bytesRead, const std::string& token,
                     const nlohmann::detail::exception& error) override {
        m_Fault = FaultOf(bytesRead, token, error);
        return false;
    }

    const std::optional<Fault>& GetFault() const { return m_Fault; }

private:
    std::optional<Fault> m_Fault;
};

/// A comma before the end of an array or an object is a common slip, and the reader's own words would point at the
/// bracket after it.
std::optional<Fault> FindTrailingComma(std::string_view text, size_t offset) {
    if (offset >= text.size() || (text[offset] != ']' && text[offset] != '}')) return std::nullopt;
    size_t before = offset;
    while (before > 0 && IsJsonSpace(text[before - 1])) --before;
    if (before == 0 || text[before - 1] != ',') return std::nullopt;
    return Fault{before - 1, Format("a comma before '{0}', where JSON takes none", text[offset])};
}

template <class Reader>
void Read(std::string_view text, std::string_view source, Reader& reader) {
    const std::string_view content = WithoutByteOrderMark(text);
    if (std::ranges::all_of(content, IsJsonSpace))
        throw FormatError("{0}: it is empty, where JSON was expected", source);
    if (IsNestedTooDeeply(text)) throw FormatError("{0}: JSON is nested deeper than {1}", source, kDeepestNesting);

    Json::sax_parse(content, &reader);
    if (!reader.GetFault()) return;
    const Fault& fault = FindTrailingComma(content, reader.GetFault()->offset).value_or(*reader.GetFault());
    const TextPlace place = PlaceIn(content, fault.offset);
    throw FormatError("{0}: invalid JSON at line {1}, column {2}: {3}", source, place.line, place.column, fault.reason);
}

}  // namespace

Json ParseJson(std::string_view text, std::string_view source) {
    Json document;
    DocumentReader reader(document);
    Read(text, source, reader);
    return document;
}

void CheckJsonText(std::string_view text, std::string_view source) {
    TextReader reader;
    Read(text, source, reader);
}

std::string ToJsonText(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

Json JsonFromFloat(float value) {
    return ParseDouble(FormatArg(value).ToString()).value_or(value);
}

}  // namespace engine
