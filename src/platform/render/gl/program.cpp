/*
 * Turns two GLSL stage texts into a linked OpenGL program and finds out which uniforms it has. The
 * constructor compiles and attaches both stages, links them, and only then asks for uniforms and
 * the joint block, as both queries need a linked program. A failed compile or link throws a
 * ContentError with the driver's log. Uniforms named in kBuiltinNames go into a table indexed by
 * Builtin, and others that have a location go into the list for materials.
 */
#include "platform/render/gl/program.h"

#include <GLES3/gl3.h>

#include "platform/base/error.h"
#include "platform/base/scope_exit.h"
#include "platform/base/strings.h"

namespace engine::gl {
namespace {

constexpr int kMaxTextLength = 2048;
// In the order of Builtin, because a name's position here becomes its index in m_Builtins:
// "u_View" is at 1, as is Builtin::View.
constexpr std::array<std::string_view, static_cast<std::size_t>(Builtin::Count)> kBuiltinNames = {
    "u_Model",       "u_View",           "u_ViewProjection", "u_WorldToProjector", "u_CameraPosition",     "u_Time",
    "u_AlphaCutoff", "u_MipBias",        "u_AmbientUp",      "u_AmbientDown",      "u_FogColor",           "u_FogRange",
    "u_LightCount",  "u_LightPositions", "u_LightColors",    "u_Lightmap",         "u_LightmapScaleOffset"};

}  // namespace

Program::Program(const std::string& vertexCode, const std::string& fragmentCode) {
    Attach(GL_VERTEX_SHADER, vertexCode);
    Attach(GL_FRAGMENT_SHADER, fragmentCode);
    Link();
    ListUniforms();
    const GLuint joints = glGetUniformBlockIndex(m_Program.Id(), "Joints");
    if (joints != GL_INVALID_INDEX) glUniformBlockBinding(m_Program.Id(), joints, kJointBlockBinding);
}

void Program::Use() const {
    glUseProgram(m_Program.Id());
}

void Program::Attach(unsigned stage, const std::string& code) {
    const GLuint shader = glCreateShader(stage);
    // Runs on success and on a throw. OpenGL only marks an attached shader for deletion, so the
    // program can still be linked.
    const ScopeExit release([shader] { glDeleteShader(shader); });
    const char* text = code.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        char log[kMaxTextLength] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        throw ContentError("{0} stage: {1}", stage == GL_VERTEX_SHADER ? "vertex" : "fragment", Trim(log));
    }
    glAttachShader(m_Program.Id(), shader);
}

void Program::Link() {
    glLinkProgram(m_Program.Id());
    GLint isLinked = 0;
    glGetProgramiv(m_Program.Id(), GL_LINK_STATUS, &isLinked);
    if (isLinked) return;
    char log[kMaxTextLength] = {};
    glGetProgramInfoLog(m_Program.Id(), sizeof log, nullptr, log);
    throw ContentError("linking: {0}", Trim(log));
}

void Program::ListUniforms() {
    m_Builtins.fill(-1);
    GLint count = 0;
    glGetProgramiv(m_Program.Id(), GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        char name[kMaxTextLength] = {};
        Uniform uniform{};
        glGetActiveUniform(m_Program.Id(), index, sizeof name, nullptr, &uniform.length, &uniform.type, name);
        uniform.location = glGetUniformLocation(m_Program.Id(), name);
        // OpenGL reports an array as "u_LightColors[0]"; it matches the table only without the
        // suffix.
        uniform.name = ReplaceAll(name, "[0]", "");

        const auto builtin = std::ranges::find(kBuiltinNames, uniform.name);
        if (builtin != kBuiltinNames.end()) {
            m_Builtins[builtin - kBuiltinNames.begin()] = uniform.location;
        } else if (uniform.location >= 0) {
            // Members of uniform blocks are listed as active too, but have no location and are
            // left out.
            m_Uniforms.push_back(std::move(uniform));
        }
    }
}

}  // namespace engine::gl
