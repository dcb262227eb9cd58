#pragma once

#include "platform/render/cameras/camera.h"
#include "platform/render/renderers/sprite_renderer.h"
#include "platform/render/textures/texture2d.h"
#include "platform/scene/common.h"

/// Freezes what some cameras show into a sprite in front of another.
class ScreenSwitchBase {
public:
    ScreenSwitchBase() { Setup(); }
    virtual ~ScreenSwitchBase() = default;

    /// Takes note of the screen's size.
    void Setup();
    void SetWatchCamera(engine::Camera& kCam);
    void AddCamera(const Ref<engine::Camera>& cam);

    /// Draws the cameras at that size, and reads `rect` of the picture.
    virtual Ref<engine::Texture2D> CaptureScreenshot(engine::PixelRect rect, int iWidth, int iHeight);
    virtual void CreateSprite(engine::PixelRect rect, int w, int h);

private:
    std::vector<Ref<engine::SpriteRenderer>> m_SpriteList;
    std::vector<Ref<engine::Camera>> m_CamToRenderList;
    Ref<engine::Camera> m_WatchCamera;
    int m_iScreenWidth = 0;  // in pixels, when constructed or set up
    int m_iScreenHeight = 0;
    float m_fSpriteScale = 1;
};

/// Holds a `ScreenSwitchBase` that watches the UI camera and draws it and the main camera.
class ScreenSwitchModule : public Component {
public:
    ScreenSwitchBase m_ScreenSwitchBase;

private:
    void OnFirstFrame() override;
};
