/*
 * Turns a draw call into uniform writes, device state and one indexed draw for each pass. Draw
 * picks the shader and walks its passes; DrawPass chooses the program variant that suits the call,
 * fills its uniforms and only then sets target, viewport, scissor and state. Values found through
 * UniformWriter decide not just uniforms but also the cutoff variant and the render state. When a
 * shader is missing or gives no program, the error shader draws in its place.
 */
#include "platform/render/pipeline/painter.h"

#include <GLES3/gl3.h>

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/base/single.h"
#include "platform/render/gl/device_state.h"
#include "platform/render/lighting/light_set.h"
#include "platform/render/lighting/render_settings.h"
#include "platform/render/meshes/mesh.h"
#include "platform/render/quality_settings.h"
#include "platform/scene/time.h"

namespace engine {
namespace {

using gl::Builtin;

constexpr float kFlatDepth = 10000;  // how far before and behind a flat view things still show
// Keeps the logarithm in WriteEnvironment finite: even a lodBias of 0 gives at most -log2(0.125) =
// 3.
constexpr float kLeastLodBias = 0.125F;

struct JointBuffer {
    gl::Handle buffer{gl::Kind::Buffer};
};

void WriteMatrix(int location, const Matrix4x4& matrix) {
    glUniformMatrix4fv(location, 1, GL_FALSE, matrix.Data());
}

void WriteColor(int location, Color color) {
    glUniform3f(location, color.r, color.g, color.b);
}

void WriteJoints(std::span<const Matrix4x4> joints) {
    glBindBufferBase(GL_UNIFORM_BUFFER, gl::Program::kJointBlockBinding, Single<JointBuffer>().buffer.Id());
    // Fresh storage, so that this draw need not wait for the one before.
    glBufferData(GL_UNIFORM_BUFFER, Mesh::kMaxJoints * sizeof(Matrix4x4), nullptr, GL_STREAM_DRAW);
    // Only the joints given are uploaded, into storage sized for kMaxJoints; a longer span would
    // not fit and GL would reject the write.
    glBufferSubData(GL_UNIFORM_BUFFER, 0, joints.size_bytes(), joints.data());
}

void WriteEnvironment(const gl::Program& program) {
    const RenderSettings& settings = Single<RenderSettings>();
    WriteColor(program.Location(Builtin::AmbientUp), settings.ambientLight * settings.skyTint);
    WriteColor(program.Location(Builtin::AmbientDown), settings.ambientLight * settings.groundTint);
    WriteColor(program.Location(Builtin::FogColor), settings.fogColor);
    const float fogLength = settings.fogEndDistance - settings.fogStartDistance;
    // The rate is 0 when fog is off and also when the end is not beyond the start, which avoids a
    // division by zero and a negative rate. A start of 10 and an end of 60 give 1 / 50 = 0.02.
    const float fogRate = settings.fog && fogLength > 0 ? 1 / fogLength : 0;
    glUniform2f(program.Location(Builtin::FogRange), settings.fogStartDistance, fogRate);
    const float lodBias = Mathf::Clamp(Single<QualitySettings>().lodBias, kLeastLodBias, 1.0F);
    // A lodBias of 0.5 gives a mip bias of 1, and 1 gives 0. Larger settings are clamped to 1, so
    // the bias never asks for sharper mipmaps.
    glUniform1f(program.Location(Builtin::MipBias), -std::log2(lodBias));
}

void WriteLights(const gl::Program& program, const LightSet& lights) {
    glUniform1i(program.Location(Builtin::LightCount), lights.count);
    // Both arrays are sent at full capacity whatever the count is, so they must always hold
    // kCapacity elements.
    glUniform4fv(program.Location(Builtin::LightPositions), LightSet::kCapacity, &lights.positions[0].x);
    glUniform3fv(program.Location(Builtin::LightColors), LightSet::kCapacity, &lights.colors[0].x);
}

// Gives null for an index of -1 or one past the list. DrawPass picks the lightmap variant by this
// same answer, so the variant and the texture written in WriteObject agree.
const Texture* LightmapOf(const DrawCall& call) {
    const std::vector<Ref<Texture>>& lightmaps = Single<RenderSettings>().lightmaps;
    const bool isListed = call.lightmapIndex >= 0 && call.lightmapIndex < std::ssize(lightmaps);
    return isListed ? lightmaps[call.lightmapIndex].Get() : nullptr;
}

// The larger of the two cutoffs wins: 0.1 from the call and 0.5 from _Cutoff give 0.5. The variant
// choice and the uniform both come through here and so cannot differ.
float CutoffOf(const DrawCall& call, const UniformWriter& values) {
    return std::max(call.alphaCutoff, values.FindNumber("_Cutoff").value_or(0));
}

void WriteObject(const gl::Program& program, const DrawCall& call, UniformWriter& values) {
    WriteMatrix(program.Location(Builtin::Model), call.localToWorld);
    glUniform1f(program.Location(Builtin::AlphaCutoff), CutoffOf(call, values));
    if (!call.joints.empty()) WriteJoints(call.joints);
    const Texture* lightmap = LightmapOf(call);
    // The location is negative when the program does not use the lightmap; writing it anyway would
    // take up a texture unit for nothing.
    if (lightmap && program.Location(Builtin::Lightmap) >= 0) {
        values.WriteTexture(program.Location(Builtin::Lightmap), *lightmap);
        glUniform4fv(program.Location(Builtin::LightmapScaleOffset), 1, &call.lightmapScaleOffset.x);
    }
}

/// The pass's state, changed by the material's values and then by the call.
RenderState StateOf(const DrawCall& call, RenderState state, const UniformWriter& values) {
    // Values are stored as floats, so they are rounded before the cast to the field's type. A name
    // that has no number leaves the pass's own setting as it is.
    const auto read = [&]<class T>(std::string_view name, T& field) {
        if (const auto number = values.FindNumber(name)) field = static_cast<T>(Mathf::RoundToInt(*number));
    };
    read("_Stencil", state.stencil.reference);
    read("_StencilComp", state.stencil.comparison);
    read("_StencilOp", state.stencil.onPass);
    read("_ColorMask", state.writesColor);
    read("_Cull", state.cull);
    read("_ZTest", state.depthTest);
    read("_ZWrite", state.writesDepth);
    // A stencil given by the call replaces the whole stencil state, including the fields read from
    // the material above.
    state.stencil = call.stencil.value_or(state.stencil);
    state.depthTest = call.depthTest.value_or(state.depthTest);
    // The call can take colour writing away but cannot turn it on where the pass or the material
    // has it off.
    state.writesColor &= call.writesColor;
    return state;
}

void DrawTriangles(const DrawCall& call) {
    const auto [first, count] = call.range;
    // Subtracting first avoids the overflow that first + count could have. With 36 indices and a
    // first of 30, a count of 6 passes and 9 throws.
    if (first < 0 || count > call.geometry->Data().AllIndices().count - first) {
        throw Error("{0} indices from {1} do not lie within the geometry", count, first);
    }
    call.geometry->Bind();
    // With an index buffer bound, the pointer argument is an offset in bytes: index 6 starts at
    // byte 24.
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
}

}  // namespace

View View::OfPixels(const RenderTexture& target) {
    const int width = target.GetWidth();
    const int height = target.GetHeight();
    return {.target = &target,
            .viewport = {0, 0, width, height},
            .worldToClip = Matrix4x4::Ortho(0, width, 0, height, kFlatDepth, -kFlatDepth)};
}

Painter::Painter(const View& view) : m_View(view) {
    view.target->BindAsTarget();  // allocating it later would unbind a draw's texture
}

void Painter::Clear(const std::optional<Color>& color) const {
    m_View.target->BindAsTarget();
    gl::Clear(m_View.viewport, color);
}

// Without a shader argument the material's own is used. If that is null too, the loop still runs
// once, so that DrawPass can show the error shader.
void Painter::Draw(const DrawCall& call, const Shader* shader) const {
    if (!shader) shader = call.material->GetShader().Get();
    RunGuarded("drawing", [&] {
        for (int pass = 0; pass < (shader ? shader->GetPassCount() : 1); ++pass) DrawPass(call, shader, pass);
    });
}

void Painter::DrawPass(const DrawCall& call, const Shader* shader, int pass) const {
    if (!shader) return DrawPass(call, Shader::Find(ShaderNames::kError).Get(), 0);
    if (pass < 0 || pass >= shader->GetPassCount()) throw Error("shader {0} has no pass {1}", shader->GetName(), pass);

    // A new writer for each pass starts again at texture unit 0. It is made before the program is
    // chosen because the cutoff variant depends on its values.
    UniformWriter values(call, *shader);
    const LightSet lights = shader->GetSource().isLit ? LightSet::Choose(call.layer, call.worldBounds) : LightSet();
    const gl::Program* program = shader->GetProgram({.pass = pass,
                                                     .isSkinned = !call.joints.empty(),
                                                     .hasLightmap = LightmapOf(call) != nullptr,
                                                     .hasLamps = lights.HasLamps(),
                                                     .hasCutoff = CutoffOf(call, values) > 0,
                                                     .detail = Single<QualitySettings>().shaderDetail});
    if (!program) {
        // The name check ends the recursion: if the error shader itself has no program, nothing is
        // drawn, where otherwise this would call itself without end.
        if (shader->GetSource().name != ShaderNames::kError) DrawPass(call, nullptr, 0);
        return;
    }
    program->Use();
    WriteView(*program);
    WriteEnvironment(*program);
    WriteLights(*program, lights);
    // Shares the writer with WriteAll below, so a lightmap takes the first unit and the shader's
    // other textures follow it.
    WriteObject(*program, call, values);
    values.WriteAll(*program);

    // Last, since binding a render texture as a source may have changed the target and the state.
    m_View.target->BindAsTarget();
    glViewport(m_View.viewport.x, m_View.viewport.y, m_View.viewport.width, m_View.viewport.height);
    gl::SetScissor(ScissorOf(call));
    // A negative determinant means a mirrored object, such as one with scale (-1, 1, 1), whose
    // triangles wind the other way round.
    gl::ApplyState(StateOf(call, shader->GetSource().passes[pass].state, values), call.localToWorld.Determinant() < 0);
    DrawTriangles(call);
}

void Painter::WriteView(const gl::Program& program) const {
    WriteMatrix(program.Location(Builtin::View), m_View.worldToView);
    WriteMatrix(program.Location(Builtin::ViewProjection), m_View.worldToClip);
    WriteMatrix(program.Location(Builtin::WorldToProjector), m_View.worldToProjector);
    glUniform3fv(program.Location(Builtin::CameraPosition), 1, &m_View.eye.x);
    glUniform1f(program.Location(Builtin::Time), Time::GetTime());
}

// Projects the four corners and takes the upright box around them, so a rotated clip rectangle
// clips to its bounding box and not to its exact shape.
std::optional<PixelRect> Painter::ScissorOf(const DrawCall& call) const {
    if (!call.clipRect) return std::nullopt;
    const Rect& clip = *call.clipRect;
    const Matrix4x4 localToClip = m_View.worldToClip * call.localToWorld;
    // The box starts inside out, at 1 and -1, and grows with each corner. If all corners lie right
    // of the view, min.x stays 1 and max.x is above 1; both clamp to the right edge and the width
    // is 0.
    Vector2 min = Vector2::One();
    Vector2 max = -Vector2::One();
    for (const Vector2 corner : {clip.Min(), clip.Max(), Vector2(clip.x, clip.YMax()), Vector2(clip.XMax(), clip.y)}) {
        const Vector4 projected = localToClip * Vector4(Vector3(corner), 1);
        if (projected.w <= 0) return std::nullopt;  // behind the eye, it bounds nothing
        min = Vector2::Min(min, projected.XYZ().XY() / projected.w);
        max = Vector2::Max(max, projected.XYZ().XY() / projected.w);
    }
    const PixelRect& viewport = m_View.viewport;
    // Maps -1 to 1 onto 0 to length and clamps to the viewport: for a length of 800, 0.5 gives
    // 0.75 * 800 = 600, and 1.2 gives 800.
    const auto toPixel = [](float place, int length) {
        return Mathf::RoundToInt(Mathf::Clamp01((place + 1) / 2) * length);
    };
    const int left = toPixel(min.x, viewport.width);
    const int bottom = toPixel(min.y, viewport.height);
    // Sizes are differences of rounded edges, not rounded sizes, so two rectangles that share an
    // edge meet without a gap or an overlap.
    return PixelRect{viewport.x + left, viewport.y + bottom, std::max(toPixel(max.x, viewport.width) - left, 0),
                     std::max(toPixel(max.y, viewport.height) - bottom, 0)};
}

}  // namespace engine
