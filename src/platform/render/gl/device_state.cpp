/*
 * Translates render state into OpenGL calls for blending, depth, stencil, culling, write masks and
 * the scissor. `ApplyState` sets every group without asking what is current. `Clear` goes through
 * the same functions, since masks and scissor limit a clear as well, and it leaves the default
 * state and its own scissor in force, so a draw that follows has to set what it needs.
 */
#include "platform/render/gl/device_state.h"

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

void Switch(GLenum capability, bool isOn) {
    isOn ? glEnable(capability) : glDisable(capability);
}

GLenum ToGl(Comparison comparison) {
    // A number outside the enum's range counts as Always.
    const bool isKnown = comparison >= Comparison::Never && comparison <= Comparison::Always;
    if (!isKnown) return GL_ALWAYS;
    return GL_NEVER + static_cast<int>(comparison) - static_cast<int>(Comparison::Never);  // both in the same order
}

GLenum ToGl(StencilOp operation) {
    switch (operation) {
        case StencilOp::Zero: return GL_ZERO;
        case StencilOp::Replace: return GL_REPLACE;
        case StencilOp::Increment: return GL_INCR;
        case StencilOp::Decrement: return GL_DECR;
        case StencilOp::Invert: return GL_INVERT;
        default: return GL_KEEP;
    }
}

/// The target's alpha ends up as its coverage, so that a render texture can be laid over something else.
void ApplyBlend(BlendMode mode) {
    Switch(GL_BLEND, mode != BlendMode::Off);
    switch (mode) {
        case BlendMode::Off: return;
        // Alpha has its own factors so that coverage builds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5
        // = 0.75, where the colour factors would give 0.5.
        case BlendMode::Alpha:
            return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case BlendMode::Premultiplied: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // The alpha factors 0 and 1 leave the target's coverage as it was.
        case BlendMode::Additive: return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        case BlendMode::Multiply: return glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
    }
}

void ApplyDepth(const RenderState& state) {
    // OpenGL writes no depth while the depth test is off, so a state that writes with Always still
    // needs it on.
    Switch(GL_DEPTH_TEST, state.writesDepth || state.depthTest != Comparison::Always);
    glDepthFunc(ToGl(state.depthTest));
    glDepthMask(state.writesDepth);
    Switch(GL_POLYGON_OFFSET_FILL, state.depthOffset != 0);
    glPolygonOffset(state.depthOffset, state.depthOffset);
}

void ApplyStencil(const StencilState& stencil) {
    // Always with Keep neither rejects a fragment nor changes the stencil, so the test can be off.
    Switch(GL_STENCIL_TEST, stencil.comparison != Comparison::Always || stencil.onPass != StencilOp::Keep);
    glStencilFunc(ToGl(stencil.comparison), stencil.reference, stencil.readMask);
    // Only a fragment that passes both the stencil and the depth test changes the stencil.
    glStencilOp(GL_KEEP, GL_KEEP, ToGl(stencil.onPass));
    glStencilMask(stencil.writeMask);
}

}  // namespace

void ApplyState(const RenderState& state, bool isMirrored) {
    ApplyBlend(state.blend);
    ApplyDepth(state);
    ApplyStencil(state.stencil);
    Switch(GL_CULL_FACE, state.cull != CullMode::Off);
    glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    // Front faces run clockwise here, the reverse of OpenGL's default. Mirroring turns the winding
    // round, so the front must turn with it or the wrong side would be culled.
    glFrontFace(isMirrored ? GL_CCW : GL_CW);
    glColorMask(state.writesColor, state.writesColor, state.writesColor, state.writesColor);
}

void SetScissor(const std::optional<PixelRect>& pixels) {
    Switch(GL_SCISSOR_TEST, pixels.has_value());
    if (pixels) glScissor(pixels->x, pixels->y, pixels->width, pixels->height);
}

void Clear(const PixelRect& pixels, const std::optional<Color>& color) {
    ApplyState({}, false);  // the write masks hold for clearing too
    SetScissor(pixels);
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

}  // namespace engine::gl
