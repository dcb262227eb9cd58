/*
 * Binds BubbleInfo, the component behind the 3D bubbles shown in a scene. Two functions belong to
 * the class as a whole, while the remaining methods, fields and properties work on one bubble.
 * Scripts can create the UI from a prefab, adjust its size, offset and text, and leave a callback
 * for the end of loading.
 */
#include "binding/binding.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/text.h"
#include "world/scenes/bubbles/bubble_info.h"

namespace {

void BindBubbleInfo(script::Module& module) {
    // SetUICanvas3DObjShow and ReleaseAllSubNode are bound with Function and without a member
    // pointer, so scripts call them on the class and not on a bubble. Create3DUIByCustomPrefab
    // gets true and false for its last two parameters when a script omits them; giving only the
    // first of the two leaves the second at false. UIRootObj is read-only, but IsLoadOk has a
    // setter, so scripts can change the loaded state as well as read it.
    module.Class<BubbleInfo, Component>("BubbleInfo")
        .Function("SetUICanvas3DObjShow", BubbleInfo::SetUICanvas3DObjShow)
        .Function("ReleaseAllSubNode", BubbleInfo::ReleaseAllSubNode)
        .Method("Create3DUIByCustomPrefab", &BubbleInfo::Create3DUIByCustomPrefab)
        .Defaults(true, false)
        .Method("SetCustomTrans", &BubbleInfo::SetCustomTrans)
        .Method("SetText", &BubbleInfo::SetText)
        .Method("SetTextID", &BubbleInfo::SetTextID)
        .Method("Release3DUI", &BubbleInfo::Release3DUI)
        .Method("Set3DUIShowState", &BubbleInfo::Set3DUIShowState)
        .Method("SetTitleGray", &BubbleInfo::SetTitleGray)
        .Method("SetTransToHeadMarkPos", &BubbleInfo::SetTransToHeadMarkPos)
        .Method("RunUIObjLoadCompleteCallback", &BubbleInfo::RunUIObjLoadCompleteCallback)
        .Method("CheckMainCameraCanView", &BubbleInfo::CheckMainCameraCanView)
        .Field("RotateSameCamera", &BubbleInfo::RotateSameCamera)
        .Field("IsAutoSize", &BubbleInfo::IsAutoSize)
        .Field("IsCustomSize", &BubbleInfo::IsCustomSize)
        .Field("CustomScale", &BubbleInfo::CustomScale)
        .Field("UIOffset", &BubbleInfo::UIOffset)
        .Field("UIRotation", &BubbleInfo::UIRotation)
        .Field("UIScale", &BubbleInfo::UIScale)
        .Field("LoadUIObjCompleteCall", &BubbleInfo::LoadUIObjCompleteCall)
        .Field("CheckCameraCanViewLength", &BubbleInfo::CheckCameraCanViewLength)
        .Field("CheckCameraCanViewBound", &BubbleInfo::CheckCameraCanViewBound)
        .Field("isShowDebugLine", &BubbleInfo::isShowDebugLine)
        .Field("TitleType", &BubbleInfo::TitleType)
        .Field("ImageBG", &BubbleInfo::ImageBG)
        .Field("ImageBGGray", &BubbleInfo::ImageBGGray)
        .Field("ImageIcon", &BubbleInfo::ImageIcon)
        .Property("TextTitle", &BubbleInfo::GetTextTitle, &BubbleInfo::SetTextTitle)
        .Property("UIRootObj", &BubbleInfo::GetUIRootObj)
        .Property("IsLoadOk", &BubbleInfo::IsLoadOk, &BubbleInfo::SetIsLoadOk);
}

const RegisterBinding kBubbleBinding(BindBubbleInfo);

}  // namespace
