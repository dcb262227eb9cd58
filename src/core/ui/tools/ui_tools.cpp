/*
 * Finds objects and components by path, switches the UI's input and camera, and takes screenshots.
 * The lookups answer a missing child or component with null, and the setters do nothing when their
 * object is missing. Both captures turn their rectangle into whole pixels and end in
 * `SaveScreenShot`, one reading the screen and the other a temporary texture that the camera draws
 * into. The static state that the toolbox shares is defined here too.
 */
#include "core/ui/tools/ui_tools.h"

#include "core/ui/panel_manager.h"
#include "core/ui/ui_manager.h"
#include "platform/base/scope_exit.h"
#include "platform/base/strings.h"
#include "platform/input/gestures/gesture_dispatcher.h"
#include "platform/os/files.h"
#include "platform/os/roots.h"
#include "platform/render/textures/temporary_texture.h"
#include "platform/render/textures/texture2d.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/graphics/image.h"

using namespace engine;

namespace {

const RegisterComponent<UITools> kUIToolsType("UITools");

/// Far enough from the ends of `int` that sums of the values cannot overflow.
int ToPixels(float value) {
    // The fraction is dropped toward zero: 10.9 gives 10 and -0.5 gives 0. A position plus a size
    // comes to four times `kMaxTextureSize` at most.
    return std::clamp(Mathf::TruncateToInt(value), -2 * kMaxTextureSize, 2 * kMaxTextureSize);
}

/// From the screen when there is no `source`.
Ref<Texture2D> SaveScreenShot(const Ref<RenderTexture>& source, PixelRect region) {
    // RGB24 has no alpha channel, so the transparency of the source does not reach the picture.
    const Ref<Texture2D> shot = Texture2D::Create(region.width, region.height, TextureFormat::RGB24);
    shot->ReadPixels(source, region);
    Files::Write(Roots::Data() / "ScreenShot.png", shot->EncodeToPNG());
    return shot;
}

}  // namespace

bool UITools::IsPassedEvent = false;
Ref<Component> UITools::HookAtlas;
std::vector<std::string> UITools::_usedSpriteList;
const ClassState kUIToolsState(UITools::IsPassedEvent, UITools::HookAtlas, UITools::_usedSpriteList);

Ref<GameObject> UITools::GetObjByFindChild(const Ref<Transform>& _kTrans, std::string_view _sPath) {
    if (!_kTrans) return GameObject::Find(_sPath);
    const Ref<Transform> child = _kTrans->Find(_sPath);
    return child ? &child->gameObject() : nullptr;
}

Ref<GameObject> UITools::GetObjByFindChild(const Ref<Transform>& _kTrans, std::string_view _sPath, bool isActive) {
    const Ref<GameObject> found = GetObjByFindChild(_kTrans, _sPath);
    if (found) found->SetActive(isActive);
    return found;
}

Ref<Component> UITools::GetComponentByFindChild(const Ref<Transform>& _kTrans, std::string_view _sPath,
                                                std::string_view _sComponentName) {
    const Ref<GameObject> found = GetObjByFindChild(_kTrans, _sPath);
    const ComponentType* type = ComponentType::Find(_sComponentName);
    // An unknown component name gives null, just as a missing object does.
    return found && type ? found->FindComponent(type->GetKind()) : nullptr;
}

Ref<Component> UITools::GetComponentInChildren(const Ref<GameObject>& _kObj, ObjectKind _kType) {
    return _kObj ? _kObj->FindComponentInChildren(_kType, Inactive::Skip) : nullptr;
}

void UITools::SetImagesColorInChildren(const Ref<GameObject>& go, float r, float g, float b, float a) {
    if (!go) return;
    for (const Ref<Image>& image : go->GetComponentsInChildren<Image>()) image->SetColor({r, g, b, a});
}

void UITools::SetRectSize(const Ref<GameObject>& widget, float width, float height) {
    const auto rect = ComponentAt<RectTransform>(widget, {});
    if (!rect) return;
    // The first argument is the axis: 0 sets the width and 1 the height. The anchors stay where
    // they are.
    rect->SetSizeWithCurrentAnchors(0, width);
    rect->SetSizeWithCurrentAnchors(1, height);
}

std::string UITools::GetTransPath(const Ref<GameObject>& go) {
    return go ? go->GetPath() : "";
}

std::string UITools::GetTransPath(const Ref<Transform>& trans) {
    return trans ? trans->gameObject().GetPath() : "";
}

void UITools::EnableUIEvent(bool enable) {
    if (const auto events = UIManager::UIEventSystem()) events->SetEnabled(enable);
}

void UITools::EnableGestures(bool enable) {
    Single<GestureDispatcher>().SetEnabled(enable);
}

void UITools::HideAllUI(bool isHide) {
    const Ref<Camera> camera = OrvoFramework::PanelManager::UICamera();
    // Leaves before the input is touched: with no camera to switch, the events stay as they were.
    if (!camera) return;
    camera->SetEnabled(!isHide);
    // The panels stay active and are only no longer drawn, so without this their unseen buttons
    // would still take clicks.
    EnableUIEvent(!isHide);
}

Ref<Texture2D> UITools::CaptureScreen(Rect rect) {
    return SaveScreenShot(nullptr, {ToPixels(rect.x), ToPixels(rect.y), ToPixels(rect.width), ToPixels(rect.height)});
}

Ref<Texture2D> UITools::CaptureScreen(Camera& c, Rect r) {
    // The position of `r` is not used, since the target is just as large as the picture. A
    // rectangle at (100, 50) of 640 by 360 gives the whole view at 640 by 360.
    const PixelRect whole{0, 0, ToPixels(r.width), ToPixels(r.height)};
    const TemporaryTexture target({.width = whole.width, .height = whole.height});
    const Ref<RenderTexture> ownTarget = std::exchange(c.targetTexture, target.Get());
    // Declared after `target`, so it runs first on the way out: the camera has its own target back
    // before the temporary texture goes, even when rendering or saving throws.
    const ScopeExit restore([&] { c.targetTexture = ownTarget; });
    c.Render();
    return SaveScreenShot(target.Get(), whole);
}

void UITools::OutputUsedSprites() {
    const std::filesystem::path path = std::filesystem::current_path() / "usedSprites.html";
    if (!Files::Exists(path)) return Log::Info("OutputUsedSprites {0} do not exist!", path.string());

    std::string report = Files::ReadText(path);
    for (const std::string& name : _usedSpriteList) {
        // Testing against the growing report adds a name that is listed twice only once, and a
        // second run with the same list adds nothing.
        if (!Contains(report, name)) report += name + "<br>";
    }
    Files::WriteText(path, report);
}
