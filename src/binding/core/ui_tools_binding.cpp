/*
 * Exposes the static UI helpers of UITools: graying, sprites, child lookup, paths and screen
 * capture. Overloads share one script name and are separated by the number or the kinds of their
 * arguments, with Pick naming the C++ overload for each. Two wrappers accept an extra index from
 * scripts and leave it out of the C++ call.
 */
#include "binding/binding.h"
#include "core/ui/tools/ui_tools.h"
#include "platform/render/cameras/camera.h"
#include "platform/render/textures/texture2d.h"
#include "platform/ui/graphics/image.h"

using namespace engine;

namespace {

using ImageArg = const Ref<Image>&;
using Path = std::string_view;

// Scripts pass an index that means nothing.

void SetImageSprite(ImageArg image, int type, int id, int /*_iIndex*/) {
    UITools::SetImageSprite(image, type, id);
}

// The ignored index comes before subPath, so a script that wants a path must still fill the index:
// (go, 3, 12, 0, "Icon"). With (go, 3, 12) the defaults supply 0 and an empty path.
void SetImageSpriteGo(const Ref<GameObject>& go, int type, int id, int /*_iIndex*/, Path subPath) {
    UITools::SetImageSpriteGo(go, type, id, subPath);
}

// GetTransPath's two forms take one argument each and differ only in its type, a GameObject or a
// Transform. CaptureScreen is static when given just a rectangle, while the form with a camera is
// bound as a Method whose UITools object is not used. EnableUIEvent and EnableGestures are
// write-only: scripts assign to them and cannot read the state back.
void BindUITools(script::Module& module) {
    module.Class<UITools, Component>("UITools")
        .Function("SetButtonGray", UITools::SetButtonGray)
        .Function("SetButtonSpriteState", UITools::SetButtonSpriteState)
        .Function("SetGrayImageGo", UITools::SetGrayImageGo)
        .Defaults("")
        .Function("SetGrayGraphic", UITools::SetGrayGraphic)
        .Defaults("")
        .Function("SetGrayImageType", Pick<ImageArg, bool>(UITools::SetGrayImageType))
        .Function("SetGrayImageType", Pick<ImageArg, bool, Path>(UITools::SetGrayImageType))
        .Function("UseOverlayMat", UITools::UseOverlayMat)
        .Function("SetImageSpriteGo", SetImageSpriteGo)
        .Defaults(0, "")
        .Function("SetImageSprite", Pick<ImageArg, const Ref<Sprite>&>(UITools::SetImageSprite))
        .Function("SetImageSprite", SetImageSprite)
        .Defaults(0)
        .Function("SetImageSpriteWithCallback", UITools::SetImageSpriteWithCallback)
        .Function("LoadSpriteAsync", UITools::LoadSpriteAsync)
        .Defaults(true)
        .Function("SetImageSpriteFromResources", Pick<ImageArg, Path>(UITools::SetImageSpriteFromResources))
        .Function("SetImageSpriteFromResources", Pick<ImageArg, Path, int>(UITools::SetImageSpriteFromResources))
        .Function("GetObjByFindChild", Pick<const Ref<Transform>&, Path>(UITools::GetObjByFindChild))
        .Function("GetObjByFindChild", Pick<const Ref<Transform>&, Path, bool>(UITools::GetObjByFindChild))
        .Function("GetComponentByFindChild", UITools::GetComponentByFindChild)
        .Function("GetComponentInChildren", UITools::GetComponentInChildren)
        .Function("SetImagesColorInChildren", UITools::SetImagesColorInChildren)
        .Function("SetRectSize", UITools::SetRectSize)
        .Function("HideAllUI", UITools::HideAllUI)
        .Function("GetTransPath", Pick<const Ref<GameObject>&>(UITools::GetTransPath))
        .Function("GetTransPath", Pick<const Ref<Transform>&>(UITools::GetTransPath))
        .Function("OutputUsedSprites", UITools::OutputUsedSprites)
        .Function("CaptureScreen", Pick<Rect>(UITools::CaptureScreen))
        .Method("CaptureScreen",
                [](UITools&, Camera& camera, Rect rect) { return UITools::CaptureScreen(camera, rect); })
        .StaticField("IsPassedEvent", &UITools::IsPassedEvent)
        .StaticField("HookAtlas", &UITools::HookAtlas)
        .StaticWriteOnly("EnableUIEvent", UITools::EnableUIEvent)
        .StaticWriteOnly("EnableGestures", UITools::EnableGestures);
}

// Holds the function and not its result, so the entries are described only when BindUITools is
// called with a module.
const RegisterBinding kUIToolsBinding(BindUITools);

}  // namespace
