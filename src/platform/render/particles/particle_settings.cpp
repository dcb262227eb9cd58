/*
 * Reads a FloatRange from content and gives the names by which the particle enums and the fields
 * of a burst are known there.
 */
#include "platform/render/particles/particle_settings.h"

#include "platform/base/json.h"
#include "platform/scene/fields/fields.h"

namespace engine {

void ReadValue(FloatRange& range, const FieldReader& reader) {
    if (!reader.GetJson().is_array()) {
        // A lone number sets both ends: 3 becomes 3 to 3, while [1, 3] becomes 1 to 3.
        range = static_cast<float>(reader.ReadNumber());
        return;
    }
    std::array<float, 2> ends;
    reader.ReadNumbers(ends);
    range = {ends[0], ends[1]};
}

EnumNames NamesOf(EmitterShape) {
    using enum EmitterShape;
    return {{"Sphere", Sphere}, {"Cone", Cone}, {"Circle", Circle}, {"Box", Box}};
}

EnumNames NamesOf(ParticleFacing) {
    using enum ParticleFacing;
    return {{"Billboard", Billboard}, {"Stretched", Stretched}, {"Horizontal", Horizontal}};
}

void ParticleBurst::Describe(Fields<ParticleBurst>& fields) {
    fields.Add("time", &ParticleBurst::time).Add("count", &ParticleBurst::count);
}

}  // namespace engine
