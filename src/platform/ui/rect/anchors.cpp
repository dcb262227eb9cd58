/*
 * Reads anchors from content, either by looking a name up in a fixed table or by taking four
 * numbers. An unknown name is reported through the reader with the name in the message.
 */
#include "platform/ui/rect/anchors.h"

#include <map>

#include "platform/base/format.h"
#include "platform/scene/fields/field_reader.h"

namespace engine {
namespace {

// Pairs are the minimum and maximum corner as fractions of the parent, with y up. Equal values on
// an axis pin it to a point, and differing ones stretch it: FillTop spans x from 0 to 1 but stays
// at y 1.
const std::map<std::string, Anchors> kNamedAnchors = {
    {"TopLeft", {{0, 1}, {0, 1}}},
    {"Top", {{0.5F, 1}, {0.5F, 1}}},
    {"TopRight", {{1, 1}, {1, 1}}},
    {"Left", {{0, 0.5F}, {0, 0.5F}}},
    {"Center", {{0.5F, 0.5F}, {0.5F, 0.5F}}},
    {"Right", {{1, 0.5F}, {1, 0.5F}}},
    {"BottomLeft", {{0, 0}, {0, 0}}},
    {"Bottom", {{0.5F, 0}, {0.5F, 0}}},
    {"BottomRight", {{1, 0}, {1, 0}}},
    {"Fill", {{0, 0}, {1, 1}}},
    {"FillTop", {{0, 1}, {1, 1}}},
    {"FillRow", {{0, 0.5F}, {1, 0.5F}}},
    {"FillBottom", {{0, 0}, {1, 0}}},
    {"FillLeft", {{0, 0}, {0, 1}}},
    {"FillColumn", {{0.5F, 0}, {0.5F, 1}}},
    {"FillRight", {{1, 0}, {1, 1}}},
};

}  // namespace

void ReadValue(Anchors& value, const FieldReader& reader) {
    if (reader.IsText()) {
        const auto named = kNamedAnchors.find(reader.ReadText());
        if (named == kNamedAnchors.end()) reader.Fail(Format("no anchors are called \"{0}\"", reader.ReadText()));
        value = named->second;
        return;
    }
    std::array<float, 4> numbers{};
    reader.ReadNumbers(numbers);
    value = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

}  // namespace engine
