#pragma once

#include <memory>

#include "platform/render/materials/shader_source.h"

namespace engine {

namespace gl {
class Program;
}

/// The shaders that are always there; their files are in resources/shaders.
namespace ShaderNames {
inline constexpr std::string_view kLit = "Orvo/Lit";
inline constexpr std::string_view kLitTransparent = "Orvo/LitTransparent";
inline constexpr std::string_view kUnlit = "Orvo/Unlit";
inline constexpr std::string_view kTransparent = "Orvo/Transparent";  // unlit: sprites, smoke, fading planes
inline constexpr std::string_view kAdditive = "Orvo/Additive";
inline constexpr std::string_view kParticle = "Orvo/Particle";  // soft dots that need no texture
inline constexpr std::string_view kSky = "Orvo/Sky";
inline constexpr std::string_view kUi = "Orvo/UI";  // also for glyphs in an `Alpha8` texture
inline constexpr std::string_view kCopy = "Orvo/Copy";
inline constexpr std::string_view kBlur = "Orvo/Blur";
inline constexpr std::string_view kBloom = "Orvo/Bloom";
inline constexpr std::string_view kGrading = "Orvo/Grading";
inline constexpr std::string_view kDepth = "Orvo/Depth";
inline constexpr std::string_view kSilhouette = "Orvo/Silhouette";
inline constexpr std::string_view kProjectedShadow = "Orvo/ProjectedShadow";
inline constexpr std::string_view kError = "Orvo/Error";
}  // namespace ShaderNames

/// Which of a pass's programs a draw needs.
struct ShaderVariant {
    int pass = 0;
    bool isSkinned = false;
    bool hasLightmap = false;
    bool hasLamps = false;
    bool hasCutoff = false;
    int detail = 0;

    auto operator<=>(const ShaderVariant&) const = default;
};

/// The passes of one shader file, compiled as they are needed.
class Shader : public Asset {
public:
    explicit Shader(ShaderSource source);
    ~Shader() override;

    /// Throws `ContentError`.
    static Ref<Shader> Create(std::string_view text, std::string_view fileName);
    /// By the name in the file: the latest loaded shader, else a built-in one, else the packaged resource
    /// "Shaders/NAME", else none.
    static Ref<Shader> Find(std::string_view name);
    static bool IsBuiltIn(std::string_view name);
    /// Values for every shader whose material does not have them.
    static ShaderValues& Globals();

    const ShaderSource& GetSource() const { return m_Source; }
    int GetPassCount() const { return static_cast<int>(m_Source.passes.size()); }
    /// Empty when the shader does not have the tag.
    std::string_view GetTag(std::string_view tag) const;

    /// None when the code does not compile, which is logged once.
    const gl::Program* GetProgram(const ShaderVariant& variant) const;

private:
    ShaderSource m_Source;
    mutable std::map<ShaderVariant, std::unique_ptr<gl::Program>> m_Programs;
    mutable bool m_IsBroken = false;
};

}  // namespace engine
