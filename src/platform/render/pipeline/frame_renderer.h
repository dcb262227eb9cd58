#pragma once

#include "platform/base/signal.h"
#include "platform/render/cameras/camera.h"

namespace engine {

/// Draws whole frames into the screen's texture, and shows that in the window if there is one.
class FrameRenderer {
public:
    void SetDrawsEveryFrame(bool drawsEveryFrame);

    void DrawOneCamera(const Ref<Camera>& camera);
    /// Draws the cameras that have a target texture.
    void DrawTextures();
    /// Draws the cameras with a target texture, then the others, then the overlay, and gives the result.
    Ref<RenderTexture> DrawScreen();

    Signal<> BeforeDrawing;

private:
    void DrawAndPresent();
    void Prepare();
    /// Follows the screen's size and the quality settings.
    const Ref<RenderTexture>& ScreenTexture();
    void DrawCameras(bool withTargetTexture);
    void Draw(const Camera& camera);
    void DrawOverlay();

    Ref<RenderTexture> m_Screen;
    ScopedConnection m_EveryFrame;
    bool m_IsPreparing = false;
};

}  // namespace engine
