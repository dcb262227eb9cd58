/*
 * Works out which bytes of a file an HTTP answer's body holds and whether they fit what was asked
 * for. `Of` looks at the status first, has `PartOf` and `NumberOf` take the Content-Range apart,
 * then checks the part against the file size and the first byte wanted. A mismatch is not thrown
 * but left as text in the result.
 */
#include "platform/os/net/body_range.h"

#include <charconv>

#include "platform/base/format.h"

namespace engine {
namespace {

constexpr int kPartialContent = 206;
constexpr std::string_view kUnit = "bytes ";
constexpr std::string_view kUnknownSize = "*";

// The whole text must be digits: "", "12x", "+5", a negative number or one too large for 64 bits
// gives none.
std::optional<std::int64_t> NumberOf(std::string_view text) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < 0) return std::nullopt;
    return number;
}

struct NamedPart {
    std::int64_t first = 0;
    std::int64_t last = 0;
    std::optional<std::int64_t> size;  // "*": not said
};

/// "bytes FIRST-LAST/SIZE", where SIZE may be "*".
std::optional<NamedPart> PartOf(std::string_view range) {
    if (!range.starts_with(kUnit)) return std::nullopt;
    range.remove_prefix(kUnit.size());
    const size_t dash = range.find('-');
    const size_t slash = range.find('/');
    if (dash == std::string_view::npos || slash == std::string_view::npos || slash < dash) return std::nullopt;
    const auto first = NumberOf(range.substr(0, dash));
    const auto last = NumberOf(range.substr(dash + 1, slash - dash - 1));
    const std::string_view size = range.substr(slash + 1);
    const auto number = NumberOf(size);
    if (!first || !last || *last < *first || (!number && size != kUnknownSize)) return std::nullopt;
    return NamedPart{*first, *last, number};
}

}  // namespace

BodyRange BodyRange::Of(int status, std::string_view contentRange, std::int64_t firstByte, std::int64_t fileSize) {
    BodyRange range;
    if (fileSize > 0) range.m_FileSize = fileSize;
    // Any other status starts at 0 with no known end, whatever the header says.
    if (status != kPartialContent) return range;

    const std::optional<NamedPart> part = PartOf(contentRange);
    if (!part) {
        range.m_Misfit = Format("its Content-Range \"{0}\" names no part of a file", contentRange);
        return range;
    }
    const std::string named = Format("bytes {0}-{1}", part->first, part->last);
    // Where the caller knows no size, the answer's own stands in, so the comparison below can then
    // not fail.
    if (!range.m_FileSize) range.m_FileSize = part->size;
    if (part->size && range.m_FileSize != part->size) {
        range.m_Misfit = Format("its Content-Range names a file of {0} bytes, not the {1} that are listed", *part->size,
                                *range.m_FileSize);
    } else if (range.m_FileSize && part->last >= *range.m_FileSize) {
        range.m_Misfit = Format("its {0} reach past the file's {1} bytes", named, *range.m_FileSize);
    } else if (part->first > firstByte || part->last < firstByte) {
        // Asked from byte 100, a part 50-149 fits, 101-199 leaves a gap and 0-99 ends too early.
        range.m_Misfit = Format("its {0} do not go on from byte {1}", named, firstByte);
    }
    range.m_Start = part->first;
    // `last` is inclusive: "bytes 0-99/500" ends at 100.
    range.m_End = part->last + 1;
    return range;
}

}  // namespace engine
