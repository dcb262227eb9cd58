/*
 * Captures the picture of several cameras in a texture and hangs it as a sprite in front of a
 * watched camera. The module registers the cameras at its first frame; CreateSprite then draws
 * them through CaptureScreenshot and places the result with the scale that SetWatchCamera worked
 * out. SetWatchCamera must therefore come before CreateSprite, and it relies on the screen size
 * noted by Setup.
 */
#include "world/rendering/screen_switch.h"

#include "core/ui/ui_manager.h"
#include "platform/render/screen.h"
#include "platform/render/textures/temporary_texture.h"
#include "world/rendering/camera_shot.h"

using namespace engine;

namespace {

const RegisterComponent<ScreenSwitchModule> kScreenSwitchModuleType("ScreenSwitchModule");

constexpr float kSpriteDistance = 100;
constexpr float kPixelsPerUnit = 100;
constexpr int kSpriteOrder = 100;
// Without a depth buffer the far side of every model would draw over its near side.
constexpr int kDepthBits = 24;
constexpr std::uint8_t kOpaque = 255;

// A sky cleared to a see-through colour would let the live scene show through the frozen one.
void MakeOpaque(Texture2D& texture, PixelRect region) {
    Bitmap picture = texture.GetPicture();
    // Clipped to the texture, as the requested region may be larger than the picture.
    const PixelRect inside = region.Intersection({0, 0, picture.GetWidth(), picture.GetHeight()});
    for (int y = inside.y; y < inside.y + inside.height; ++y) {
        for (int x = inside.x; x < inside.x + inside.width; ++x) picture.At(x, y).a = kOpaque;
    }
    texture.SetPicture(picture);
}

}  // namespace

void ScreenSwitchBase::Setup() {
    m_iScreenWidth = Screen::GetWidth();
    m_iScreenHeight = Screen::GetHeight();
}

void ScreenSwitchBase::SetWatchCamera(Camera& kCam) {
    m_WatchCamera = &kCam;
    const float depth = kCam.nearClipPlane + 1;
    const float width = kCam.ViewportToWorldPoint({1, 0, depth}).x - kCam.ViewportToWorldPoint({0, 0, depth}).x;
    // A view 2 units wide on a 2000-pixel screen gives 2 / 2000 * 100 * 100 = 10. The result is
    // stored, so after a change of screen size both Setup and this method have to run again.
    m_fSpriteScale = width / static_cast<float>(m_iScreenWidth) * kPixelsPerUnit * kSpriteDistance;
}

// The order of adding is the order of drawing, and a camera added twice is drawn once. A null one
// does no harm, since RenderInto skips it.
void ScreenSwitchBase::AddCamera(const Ref<Camera>& cam) {
    if (std::ranges::find(m_CamToRenderList, cam) == m_CamToRenderList.end()) m_CamToRenderList.push_back(cam);
}

Ref<Texture2D> ScreenSwitchBase::CaptureScreenshot(PixelRect rect, int iWidth, int iHeight) {
    const TemporaryTexture canvas({.width = iWidth, .height = iHeight, .depthBits = kDepthBits});
    for (const Ref<Camera>& camera : m_CamToRenderList) RenderInto(camera, canvas.Get());
    const Ref<Texture2D> picture = Texture2D::Create(iWidth, iHeight);
    picture->ReadPixels(canvas.Get(), rect);
    // Starts at the corner and not at `rect`'s own position, which refers to the canvas; the
    // pixels read land at the texture's origin.
    MakeOpaque(*picture, {0, 0, rect.width, rect.height});
    return picture;
}

void ScreenSwitchBase::CreateSprite(PixelRect rect, int w, int h) {
    const Ref<Texture2D> picture = CaptureScreenshot(rect, w, h);
    // As a child of the watched camera, the sprite follows its movements and stays in front of it.
    const Ref<GameObject> object = GameObject::Create("Sprite_", m_WatchCamera->transform());
    object->SetLayer(Layers::kUI);
    object->transform().SetLocalPose({0, 0, kSpriteDistance}, {}, {m_fSpriteScale, m_fSpriteScale, 1});

    const Ref<SpriteRenderer> renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetSortingOrder(kSpriteOrder);
    renderer->sprite = Sprite::Create(picture);
    m_SpriteList.push_back(renderer);
}

void ScreenSwitchModule::OnFirstFrame() {
    const Ref<Camera> uiCamera = UIManager::UICamera();
    if (!uiCamera) return;
    m_ScreenSwitchBase.SetWatchCamera(*uiCamera);
    // The scene first: the main camera clears, and would wipe out the user interface drawn before it.
    m_ScreenSwitchBase.AddCamera(Camera::Main());
    m_ScreenSwitchBase.AddCamera(uiCamera);
}
