/*
 * Draws the cameras and an overlay into one offscreen texture and blits that to the window when
 * one is open. A full frame fires BeforeDrawing, draws the cameras that have a target texture,
 * clears the screen texture, draws the other cameras and ends with the overlay, so screen cameras
 * can sample what was drawn into textures in the same frame. These steps share m_Screen, which
 * ScreenTexture replaces when its settings no longer fit.
 */
#include "platform/render/pipeline/frame_renderer.h"

#include <GLES3/gl3.h>

#include "platform/base/scope_exit.h"
#include "platform/render/gl/device_state.h"
#include "platform/render/pipeline/camera_pass.h"
#include "platform/render/pipeline/enabled_list.h"
#include "platform/render/quality_settings.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"

namespace engine {
namespace {

constexpr int kDepthBits = 24;

// One camera that allows it and draws to the screen is enough to turn multisampling on for the
// shared texture. An antiAliasing of 0 gives max(0, 1) = 1 sample, 4 gives 4.
int ScreenSamples() {
    const bool isAllowed = std::ranges::any_of(
        EnabledList<Camera>::All(), [](const Camera* camera) { return camera->allowMSAA && !camera->targetTexture; });
    return isAllowed ? std::max(Single<QualitySettings>().antiAliasing, 1) : 1;
}

void Present(const RenderTexture& screen, Window& window) {
    const PixelSize size = window.GetSize();
    screen.BindAsSource();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The scissor test clips blits too, so a box left by the last draw would cut the picture.
    gl::SetScissor(std::nullopt);
    glBlitFramebuffer(0, 0, screen.GetWidth(), screen.GetHeight(), 0, 0, size.width, size.height, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    window.Present();
}

}  // namespace

void FrameRenderer::SetDrawsEveryFrame(bool drawsEveryFrame) {
    m_EveryFrame.Disconnect();
    if (!drawsEveryFrame) return;
    Single<Window>().RequireContext();
    m_EveryFrame = Engine::On(Phase::Render).Connect([this] { DrawAndPresent(); });
}

void FrameRenderer::DrawOneCamera(const Ref<Camera>& camera) {
    Prepare();
    if (camera) Draw(*camera);
}

void FrameRenderer::DrawTextures() {
    Prepare();
    DrawCameras(true);
}

Ref<RenderTexture> FrameRenderer::DrawScreen() {
    DrawTextures();
    Painter(View::OfPixels(*ScreenTexture())).Clear(Color::Black());
    DrawCameras(false);
    DrawOverlay();
    return m_Screen;
}

void FrameRenderer::DrawAndPresent() {
    Window& window = Single<Window>();
    // Pausing stops drawing only while a window is open; a headless run goes on.
    if (window.IsOpen() && Engine::Get().IsPaused()) return;
    const Ref<RenderTexture> screen = DrawScreen();
    if (window.IsOpen()) {
        Present(*screen, window);
    } else {
        glFinish();  // nothing else keeps a headless run from queueing frames without end
    }
}

void FrameRenderer::Prepare() {
    Single<Window>().RequireContext();
    // A BeforeDrawing handler may itself draw a camera and so come back here. The flag makes that
    // inner call return without firing the signal again.
    if (std::exchange(m_IsPreparing, true)) return;
    const ScopeExit done([this] { m_IsPreparing = false; });
    BeforeDrawing.Fire();
}

const Ref<RenderTexture>& FrameRenderer::ScreenTexture() {
    const RenderTextureSettings settings{.width = Screen::GetWidth(),
                                         .height = Screen::GetHeight(),
                                         .depthBits = kDepthBits,
                                         .antiAliasing = ScreenSamples()};
    if (m_Screen && m_Screen->GetSettings() == settings) return m_Screen;
    DestroyImmediate(m_Screen);
    m_Screen = RenderTexture::Create(settings);
    m_Screen->SetName("Screen");
    return m_Screen;
}

void FrameRenderer::DrawCameras(bool withTargetTexture) {
    for (const Ref<Camera>& camera : Camera::All()) {
        if (static_cast<bool>(camera->targetTexture) != withTargetTexture) continue;
        RunGuarded(camera->GetName(), [&] { Draw(*camera); });
    }
}

void FrameRenderer::Draw(const Camera& camera) {
    CameraPass(camera, camera.targetTexture ? camera.targetTexture : ScreenTexture()).Run();
}

// Reads m_Screen directly, so DrawScreen must have called ScreenTexture first.
void FrameRenderer::DrawOverlay() {
    DrawQueue queue(nullptr);
    const Painter painter(View::OfPixels(*m_Screen));
    const std::vector<const DrawQueue::Entry*> entries = queue.Collect();
    if (!entries.empty()) painter.Clear(std::nullopt);  // of the cameras' stencil values
    for (const DrawQueue::Entry* entry : entries) {
        DrawCall call = entry->call;
        // Set on the call, this outranks a material's _ZTest in StateOf, so later entries cover
        // earlier ones.
        call.depthTest = Comparison::Always;
        painter.Draw(call);
    }
}

}  // namespace engine
