#pragma once

#include "platform/render/materials/property_block.h"
#include "platform/render/materials/render_state.h"

namespace engine {

/// A shader file, taken apart: GLSL ES 3.00 whose `#pragma` lines give its name, defaults and render state.
/// docs/rendering.md describes them.
struct ShaderSource {
    struct Pass {
        RenderState state;
        std::string code;  // with the code that all passes share
    };

    /// Throws `ContentError` naming `fileName` and the line. The GLSL itself is checked when it is first drawn.
    static ShaderSource Parse(std::string_view text, std::string_view fileName);

    /// A file of resources/shaders. Throws when there is none.
    static std::string_view BuiltInText(std::string_view fileName);

    std::string name;
    int renderQueue = RenderQueue::kOpaque;
    bool isLit = false;  // it includes the lighting code
    std::map<std::string, std::string, std::less<>> tags;
    ShaderValues defaults;
    std::vector<Pass> passes;
};

}  // namespace engine
