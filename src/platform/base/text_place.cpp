/*
 * Scans the text before an offset: its line breaks give the line, and the characters after the
 * last break give the column.
 */
#include "platform/base/text_place.h"

#include <algorithm>

namespace engine {
namespace {

bool IsContinuationByte(char letter) {
    constexpr unsigned char kContinuationMask = 0xC0;
    constexpr unsigned char kContinuation = 0x80;
    // The top two bits of a continuation byte are 10, which no first byte of a character has.
    return (static_cast<unsigned char>(letter) & kContinuationMask) == kContinuation;
}

}  // namespace

TextPlace PlaceIn(std::string_view text, size_t offset) {
    const std::string_view before = text.substr(0, std::min(offset, text.size()));
    const size_t lineStart = before.rfind('\n') + 1;  // 0 when there is no line break
    const std::string_view line = before.substr(lineStart);
    const auto characters =
        static_cast<size_t>(std::ranges::count_if(line, [](char c) { return !IsContinuationByte(c); }));
    return {static_cast<size_t>(std::ranges::count(before, '\n')) + 1, characters + 1};
}

}  // namespace engine
