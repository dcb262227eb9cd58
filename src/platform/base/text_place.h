#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

/// Where a byte of a text stands as an editor shows it: lines and columns count from 1, and a column counts
/// characters, not bytes.
struct TextPlace {
    size_t line;
    size_t column;
};

/// The place of the byte at `offset`; an offset past the end is the place just after the text.
TextPlace PlaceIn(std::string_view text, size_t offset);

}  // namespace engine
