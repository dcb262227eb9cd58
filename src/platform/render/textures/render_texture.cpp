/*
 * Gives a texture its device memory at first use and keeps what is drawn into it readable. With
 * anti-aliasing, draws go to a separate multisampled framebuffer, and its samples are copied into
 * the plain texture before that is sampled or read. A flag tells whether such a copy is due:
 * binding as a target sets it, and resolving clears it. The calls that bind also change the
 * current framebuffer or texture, so their order matters.
 */
#include "platform/render/textures/render_texture.h"

#include <GLES3/gl3.h>

#include "platform/os/window/window.h"
#include "platform/render/gl/device_state.h"

namespace engine {
namespace {

// Leaves the new framebuffer bound, so that the attachments made next go to it.
gl::Handle MakeBoundFramebuffer() {
    gl::Handle framebuffer(gl::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    return framebuffer;
}

gl::Handle AttachBuffer(GLenum attachment, GLenum format, int samples, const RenderTextureSettings& settings) {
    gl::Handle buffer(gl::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, settings.width, settings.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    return buffer;
}

/// 0 for none.
int SupportedSamples(int wanted) {
    // A wish for 8 on a device that allows 4 gives 4; a wish for 1 or less gives 0, which means
    // plain storage.
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    return wanted > 1 ? std::min(wanted, most) : 0;
}

}  // namespace

EnumNames NamesOf(RenderTextureFormat) {
    return {{"ARGB32", RenderTextureFormat::ARGB32}, {"R8", RenderTextureFormat::R8}};
}

RenderTexture::RenderTexture(const RenderTextureSettings& settings)
    : Texture(settings.width, settings.height), m_Settings(settings) {}

Ref<RenderTexture> RenderTexture::Create(const RenderTextureSettings& settings) {
    return CreateAsset<RenderTexture>(settings);
}

void RenderTexture::Release() {
    for (gl::Handle* handle : {&m_Framebuffer, &m_SampleFramebuffer, &m_Texture, &m_DepthBuffer, &m_SampleBuffer}) {
        *handle = {};
    }
    // The samples are gone with their framebuffer. The settings stay, so the next use can allocate
    // again.
    m_HasUnresolvedSamples = false;
}

Bitmap RenderTexture::ReadBack() const {
    Bitmap picture(GetWidth(), GetHeight());
    // Resolves first, so the pixels include the latest draws. OpenGL reads rows from the bottom
    // up, as the bitmap keeps them, so nothing is flipped.
    BindAsSource();
    glReadPixels(0, 0, GetWidth(), GetHeight(), GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    return picture;
}

void RenderTexture::Bind() const {
    Resolve();
    glBindTexture(GL_TEXTURE_2D, m_Texture.Id());
    ApplySampling(false);
}

void RenderTexture::BindAsTarget() const {
    if (!IsCreated()) Allocate();
    // Set at binding, as the draws that follow are not seen here.
    m_HasUnresolvedSamples = static_cast<bool>(m_SampleFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_SampleFramebuffer ? m_SampleFramebuffer.Id() : m_Framebuffer.Id());
}

void RenderTexture::BindAsSource() const {
    Resolve();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer.Id());
}

void RenderTexture::Allocate() const {
    const GLenum format = m_Settings.format == RenderTextureFormat::R8 ? GL_R8 : GL_RGBA8;
    m_Texture = gl::Handle(gl::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, m_Texture.Id());
    glTexStorage2D(GL_TEXTURE_2D, 1, format, GetWidth(), GetHeight());
    // Held in a local until the check below has passed. If that throws, IsCreated stays false and
    // the next use tries again.
    gl::Handle framebuffer = MakeBoundFramebuffer();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Texture.Id(), 0);

    const int samples = SupportedSamples(m_Settings.antiAliasing);
    if (samples > 0) {
        m_SampleFramebuffer = MakeBoundFramebuffer();
        m_SampleBuffer = AttachBuffer(GL_COLOR_ATTACHMENT0, format, samples, m_Settings);
    }
    if (m_Settings.depthBits > 0) {
        // Goes to the framebuffer bound last, which is the multisampled one if there is one. The
        // sample count must match that of its colour buffer.
        m_DepthBuffer = AttachBuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, samples, m_Settings);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw GraphicsError("render texture {0}: the device cannot draw {1} x {2}", GetName(), GetWidth(), GetHeight());
    }
    gl::Clear({0, 0, GetWidth(), GetHeight()}, Color::Clear());
    m_Framebuffer = std::move(framebuffer);
    // Only the multisampled buffer was cleared in that case, so the first resolve must carry the
    // clear picture over to the texture.
    m_HasUnresolvedSamples = samples > 0;
}

void RenderTexture::Resolve() const {
    if (!IsCreated()) Allocate();
    if (!std::exchange(m_HasUnresolvedSamples, false)) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_SampleFramebuffer.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_Framebuffer.Id());
    // A scissor rectangle limits blits as well, so one left by earlier draws would cut off the
    // copy.
    gl::SetScissor(std::nullopt);
    // OpenGL ES demands equal rectangles and formats when it resolves samples.
    glBlitFramebuffer(0, 0, GetWidth(), GetHeight(), 0, 0, GetWidth(), GetHeight(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace engine
