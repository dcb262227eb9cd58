/*
 * Reads distances from content, giving a lone number to all four sides, so that 8 becomes 8, 8, 8,
 * 8, and otherwise reading an array in member order.
 */
#include "platform/ui/rect/rect_offset.h"

#include "platform/base/json.h"
#include "platform/scene/fields/field_value.h"

namespace engine {

void ReadValue(RectOffset& value, const FieldReader& reader) {
    std::array<int, 4> sides{};
    if (reader.GetJson().is_number()) {
        for (int& side : sides) ReadValue(side, reader);
    } else {
        FieldValue<decltype(sides)>::Read(sides, reader);
    }
    value = {sides[0], sides[1], sides[2], sides[3]};
}

}  // namespace engine
