/*
 * Fills a program's uniforms by name with the values of one draw call. WriteAll walks the
 * program's own list, and Write picks the GL call by the uniform's type and looks the value up
 * through Find. A value of another type than the uniform needs counts as absent, and a default
 * takes its place. Texture units are handed out in the order of writing, so a writer serves a
 * single program and draw.
 */
#include "platform/render/pipeline/uniform_writer.h"

#include <GLES3/gl3.h>

#include "platform/render/materials/material.h"
#include "platform/render/textures/texture2d.h"

namespace engine {
namespace {

constexpr std::string_view kTexelSizeSuffix = "_TexelSize";
constexpr std::string_view kScaleOffsetSuffix = "_ST";

}  // namespace

void UniformWriter::WriteAll(const gl::Program& program) {
    for (const gl::Program::Uniform& uniform : program.GetUniforms()) Write(uniform);
}

void UniformWriter::WriteTexture(int location, const Texture& texture) {
    glActiveTexture(GL_TEXTURE0 + m_NextTextureUnit);
    texture.Bind();
    glUniform1i(location, m_NextTextureUnit++);
}

// The first place that has the name wins, whatever type its value has; null means that no place
// has it.
const ShaderValue* UniformWriter::Find(std::string_view name) const {
    const ShaderValue* value = m_Call.properties ? m_Call.properties->Find(name) : nullptr;
    if (!value) value = m_Call.material->FindOwn(name);
    if (!value) value = Shader::Globals().Find(name);
    return value ? value : m_Shader.GetSource().defaults.Find(name);
}

std::optional<float> UniformWriter::FindNumber(std::string_view name) const {
    // std::get_if gives null for a null pointer as well as for another type, so Find's result
    // needs no check of its own.
    const float* number = std::get_if<float>(Find(name));
    return number ? std::optional(*number) : std::nullopt;
}

void UniformWriter::Write(const gl::Program::Uniform& uniform) {
    const int location = uniform.location;
    switch (uniform.type) {
        case GL_SAMPLER_2D: return WriteTexture(location, FindTexture(uniform.name));
        case GL_FLOAT: return WriteFloats(uniform);
        case GL_BOOL:
        // Drops the fraction, unlike the rounding in StateOf: 2.9 gives 2.
        case GL_INT: return glUniform1i(location, Mathf::TruncateToInt(FindNumber(uniform.name).value_or(0)));
        case GL_FLOAT_MAT4: {
            const Matrix4x4* matrix = std::get_if<Matrix4x4>(Find(uniform.name));
            return glUniformMatrix4fv(location, 1, GL_FALSE, (matrix ? *matrix : Matrix4x4()).Data());
        }
    }
    const auto [x, y, z, w] = FindVector(uniform.name);
    switch (uniform.type) {
        case GL_FLOAT_VEC2: return glUniform2f(location, x, y);
        case GL_FLOAT_VEC3: return glUniform3f(location, x, y, z);
        case GL_FLOAT_VEC4: return glUniform4f(location, x, y, z, w);
    }
}

void UniformWriter::WriteFloats(const gl::Program::Uniform& uniform) const {
    if (uniform.length == 1) return glUniform1f(uniform.location, FindNumber(uniform.name).value_or(0));
    const auto* given = std::get_if<std::vector<float>>(Find(uniform.name));
    std::vector<float> numbers = given ? *given : std::vector<float>();
    // GL reads exactly uniform.length numbers, so a list of 3 for a length of 5 gains two zeros,
    // and a longer list is cut.
    numbers.resize(uniform.length);
    glUniform1fv(uniform.location, uniform.length, numbers.data());
}

const Texture& UniformWriter::FindTexture(std::string_view name) const {
    if (m_Call.mainTexture && name == "_MainTex") return *m_Call.mainTexture;
    // The shader's default is tried again by itself, because Find may have stopped earlier at an
    // empty reference or a value that is no texture.
    for (const ShaderValue* value : {Find(name), m_Shader.GetSource().defaults.Find(name)}) {
        const Ref<Texture>* texture = std::get_if<Ref<Texture>>(value);
        if (texture && *texture) return **texture;
    }
    return *Texture2D::White();
}

Vector4 UniformWriter::FindVector(std::string_view name) const {
    if (const Vector4* vector = std::get_if<Vector4>(Find(name))) return *vector;
    // A scale of 1 and an offset of 0 leave texture coordinates as they are.
    if (name.ends_with(kScaleOffsetSuffix)) return {1, 1, 0, 0};
    if (!name.ends_with(kTexelSizeSuffix)) return {};
    // Measures the texture that would be bound for the name without its suffix. For a 256 by 128
    // texture the result is (1/256, 1/128, 256, 128).
    const Texture& texture = FindTexture(name.substr(0, name.size() - kTexelSizeSuffix.size()));
    const Vector2 size(texture.GetWidth(), texture.GetHeight());
    return {1 / size.x, 1 / size.y, size.x, size.y};
}

}  // namespace engine
