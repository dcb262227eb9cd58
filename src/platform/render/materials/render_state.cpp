/*
 * Pairs the enumerators of Comparison, CullMode and BlendMode with their text. The unnamed
 * argument only selects the overload by its type. Each list covers its whole enum, so a new
 * enumerator needs an entry here too.
 */
#include "platform/render/materials/render_state.h"

namespace engine {

EnumNames NamesOf(Comparison) {
    using enum Comparison;
    return {{"Never", Never},
            {"Less", Less},
            {"Equal", Equal},
            {"LessEqual", LessEqual},
            {"Greater", Greater},
            {"NotEqual", NotEqual},
            {"GreaterEqual", GreaterEqual},
            {"Always", Always}};
}

EnumNames NamesOf(CullMode) {
    return {{"Off", CullMode::Off}, {"Front", CullMode::Front}, {"Back", CullMode::Back}};
}

EnumNames NamesOf(BlendMode) {
    using enum BlendMode;
    return {{"Off", Off},
            {"Alpha", Alpha},
            {"Premultiplied", Premultiplied},
            {"Additive", Additive},
            {"Multiply", Multiply}};
}

}  // namespace engine
