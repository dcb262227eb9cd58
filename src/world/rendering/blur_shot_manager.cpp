/*
 * Draws the scene and the user interface into a shrunken texture, blurs it in place and shows it
 * behind a panel's content. Snapshot stores the options first, because both the drawing and the
 * blurring read them, and leaves the result in `curTexture` for Mount. Remove empties the texture
 * and the backdrop together, so Mount does nothing until the next Snapshot.
 */
#include "world/rendering/blur_shot_manager.h"

#include "core/ui/ui_manager.h"
#include "platform/assets/resources.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "platform/render/textures/temporary_texture.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/rect/rect_transform.h"
#include "world/rendering/camera_shot.h"

using namespace engine;

namespace {

constexpr const char* ShaderName = "KavoGame/Efx/RapidBlurEffect";
constexpr const char* kSpreadValue = "_DownSampleValue";
// These values are passed to Blit as pass numbers, so their order has to match the passes of the
// shader.
enum BlurPass { kSoften, kVertical, kHorizontal };

constexpr const char* kBackdropTemplate = "UIPrefab/UI_BlurBackgroundShot";
// Mount never renames its copy, so it recognises an existing backdrop by this name.
constexpr const char* kBackdropName = "UI_BlurBackgroundShot(Clone)";

constexpr int kMostHalvings = 16;
constexpr int kMostIterations = 32;
constexpr int kDepthBits = 16;
constexpr float kSafeAspect = 2;

}  // namespace

void BlurShotManager::Lua_Snapshot(int DownSampleNum, float BlurSpreadSize, int BlurIterations) {
    Single<BlurShotManager>().Snapshot({DownSampleNum, BlurSpreadSize, BlurIterations});
}

void BlurShotManager::Snapshot(BlurOptions options) {
    blurOpt = options;
    // The number becomes a shift count, which must not be negative or reach the width of an int.
    blurOpt.DownSampleNum = std::clamp(options.DownSampleNum, 0, kMostHalvings);
    blurOpt.BlurIterations = std::min(options.BlurIterations, kMostIterations);
    curTexture = PrintScreen();
    BlurTexture(curTexture);
}

Ref<RenderTexture> BlurShotManager::PrintScreen() const {
    // With 2 halvings 1920x1080 becomes 480x270. The lower bound of 1 keeps a side from vanishing
    // at high counts.
    const auto shrink = [this](int pixels) { return std::max(pixels >> blurOpt.DownSampleNum, 1); };
    const Ref<RenderTexture> picture = RenderTexture::Create(
        {.width = shrink(Screen::GetWidth()), .height = shrink(Screen::GetHeight()), .depthBits = kDepthBits});
    if (!Camera::Main()) return picture;
    RenderInto(Camera::Main(), picture);
    RenderInto(UIManager::UICamera(), picture);
    return picture;
}

void BlurShotManager::BlurTexture(const Ref<RenderTexture>& target) {
    if (!m_blurMaterial) m_blurMaterial = Material::Create(ShaderName);
    // Divides the spread by the same power of two as the picture, so a spread of 8 at 2 halvings
    // becomes 2 and covers the same share of the screen.
    const float spread = std::ldexp(blurOpt.BlurSpreadSize, -blurOpt.DownSampleNum);
    const RenderTextureSettings settings = {.width = target->GetWidth(), .height = target->GetHeight()};
    const TemporaryTexture blurred(settings);
    const TemporaryTexture halfway(settings);

    m_blurMaterial->SetFloat(kSpreadValue, spread);
    Graphics::Blit(target, blurred.Get(), m_blurMaterial, kSoften);
    // Two textures take turns, so no pass reads what it is writing, and each round ends in
    // `blurred` for the final copy. The spread widens by 1 a round. With no rounds the softening
    // pass still applies.
    for (int i = 0; i < blurOpt.BlurIterations; ++i) {
        m_blurMaterial->SetFloat(kSpreadValue, spread + static_cast<float>(i));
        Graphics::Blit(blurred.Get(), halfway.Get(), m_blurMaterial, kVertical);
        Graphics::Blit(halfway.Get(), blurred.Get(), m_blurMaterial, kHorizontal);
    }
    Graphics::Blit(blurred.Get(), target);
}

void BlurShotManager::Mount(const Ref<GameObject>& target, float zpos) {
    if (!target || !curTexture || target->transform().Find(kBackdropName)) return;
    curBlurObj = Instantiate(*Resources::Load<GameObject>(kBackdropTemplate), &target->transform());
    curBlurObj->transform().SetAsFirstSibling();
    curBlurObj->transform().SetLocalPosition({0, 0, zpos});
    AdjustAllScreen(*curBlurObj);
    curBlurObj->GetComponent<RawImage>()->SetTexture(curTexture);
}

void BlurShotManager::AdjustAllScreen(GameObject& obj) {
    const Vector2 screen = Screen::GetRect().Size();
    // A 2400x1080 screen exceeds 2:1 by 240 pixels, which the next line converts to UI units; at
    // 1920x1080 the excess is 0.
    const float excess = std::max(screen.x - kSafeAspect * screen.y, 0.0F);
    RectTransform::Of(obj).SetSizeDelta({excess * UIManager::ManualHeight / screen.y, 0});
}

void BlurShotManager::Remove() {
    Destroy(std::exchange(curTexture, nullptr));
    // At once, so that a new snapshot in this frame neither shows it nor takes it for its own backdrop.
    DestroyImmediate(std::exchange(curBlurObj, nullptr));
}
