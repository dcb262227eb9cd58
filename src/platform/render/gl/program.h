#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/render/gl/gl_handle.h"

namespace engine::gl {

/// The uniforms that the renderer fills; shaders/prelude.glslinc and shaders/lighting.glslinc declare them.
enum class Builtin {
    Model,
    View,
    ViewProjection,
    WorldToProjector,
    CameraPosition,
    Time,
    AlphaCutoff,
    MipBias,
    AmbientUp,
    AmbientDown,
    FogColor,
    FogRange,
    LightCount,
    LightPositions,
    LightColors,
    Lightmap,
    LightmapScaleOffset,
    Count,
};

/// A linked pair of shaders, and what it wants to be told.
class Program {
public:
    static constexpr unsigned kJointBlockBinding = 0;

    /// A uniform that materials fill.
    struct Uniform {
        std::string name;
        int location;
        unsigned type;
        int length;
    };

    /// Throws `ContentError` with the compiler's words.
    Program(const std::string& vertexCode, const std::string& fragmentCode);

    void Use() const;
    /// -1 when the code does not use it, which OpenGL takes as "set nothing".
    int Location(Builtin uniform) const { return m_Builtins[static_cast<std::size_t>(uniform)]; }
    const std::vector<Uniform>& GetUniforms() const { return m_Uniforms; }

private:
    void Attach(unsigned stage, const std::string& code);
    void Link();
    void ListUniforms();

    Handle m_Program{Kind::Program};
    std::array<int, static_cast<std::size_t>(Builtin::Count)> m_Builtins;
    std::vector<Uniform> m_Uniforms;
};

}  // namespace engine::gl
