#pragma once

#include <string_view>
#include <vector>

// Where Unicode lets a text be divided. Positions count UTF-16 units.
namespace engine {

enum class Boundary {
    Character,  // as the reader sees them: a letter with its marks, a whole emoji
    Word,
    Line,  // where a line may wrap
};

/// For each position from 0 to the length, whether it is a boundary.
std::vector<bool> FindBoundaries(std::u16string_view text, Boundary kind);

/// The nearest boundary before or after `position`; the text's ends are boundaries too.
int PreviousBoundary(std::u16string_view text, int position, Boundary kind);
int NextBoundary(std::u16string_view text, int position, Boundary kind);

}  // namespace engine
