#pragma once

#include "platform/render/gl/program.h"
#include "platform/render/materials/shader.h"
#include "platform/render/pipeline/draw_call.h"

namespace engine {

/// Gives the program in use the values of one draw call. Each comes from the first that has it of the property block,
/// the material, the globals and the defaults of the shader that draws; otherwise it is zero, or a white texture.
class UniformWriter {
public:
    UniformWriter(const DrawCall& call, const Shader& shader) : m_Call(call), m_Shader(shader) {}

    void WriteAll(const gl::Program& program);
    /// Takes the next free texture unit.
    void WriteTexture(int location, const Texture& texture);

    const ShaderValue* Find(std::string_view name) const;
    std::optional<float> FindNumber(std::string_view name) const;

private:
    void Write(const gl::Program::Uniform& uniform);
    void WriteFloats(const gl::Program::Uniform& uniform) const;
    const Texture& FindTexture(std::string_view name) const;
    Vector4 FindVector(std::string_view name) const;

    const DrawCall& m_Call;
    const Shader& m_Shader;
    int m_NextTextureUnit = 0;
};

}  // namespace engine
