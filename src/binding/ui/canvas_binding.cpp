#include "binding/binding.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/canvas/canvas_scaler.h"

using namespace engine;

namespace {

void BindCanvas(script::Module& module) {
    module.Class<Canvas, UiComponent>("OrvoEngine.Canvas")
        .Function("ForceUpdateCanvases", Canvas::ForceUpdateCanvases)
        .Property("isRootCanvas", &Canvas::IsRootCanvas)
        .Property("rootCanvas", &Canvas::GetRootCanvas)
        .Property("renderMode", &Canvas::GetRenderMode, &Canvas::SetRenderMode)
        .Property("worldCamera", &Canvas::GetWorldCamera, &Canvas::SetWorldCamera)
        .Property("planeDistance", &Canvas::GetPlaneDistance, &Canvas::SetPlaneDistance)
        .Property("scaleFactor", &Canvas::GetScaleFactor, &Canvas::SetScaleFactor)
        .Property("referencePixelsPerUnit", &Canvas::GetReferencePixelsPerUnit, &Canvas::SetReferencePixelsPerUnit)
        .Property("pixelPerfect", &Canvas::IsPixelPerfect, &Canvas::SetPixelPerfect)
        .Property("overrideSorting", &Canvas::GetOverrideSorting, &Canvas::SetOverrideSorting)
        .Property("sortingOrder", &Canvas::GetSortingOrder, &Canvas::SetSortingOrder)
        .Property("sortingLayerName", &Canvas::GetSortingLayerName, &Canvas::SetSortingLayerName);
    module.Enum<RenderMode>("OrvoEngine.RenderMode");
}

void BindScaler(script::Module& module) {
    module.Class<CanvasScaler, UiComponent>("OrvoEngine.UI.CanvasScaler")
        .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit)
        .Field("dynamicPixelsPerUnit", &CanvasScaler::dynamicPixelsPerUnit);
    module.Enum<ScaleMode>("OrvoEngine.UI.ScaleMode");
    module.Enum<ScreenMatchMode>("OrvoEngine.UI.ScreenMatchMode");
}

void BindCanvases(script::Module& module) {
    BindCanvas(module);
    BindScaler(module);
    module
        .Class<CanvasGroup, UiComponent>("OrvoEngine.CanvasGroup")
        // Fading only marks the canvases stale; a change of the flags tells the components below.
        .Property("alpha", Direct(&CanvasGroup::GetAlpha), Direct(&CanvasGroup::SetAlpha))
        .Property("interactable", Direct(&CanvasGroup::IsInteractable), &CanvasGroup::SetInteractable)
        .Property("blocksRaycasts", Direct(&CanvasGroup::GetBlocksRaycasts), Direct(&CanvasGroup::SetBlocksRaycasts))
        .Property("ignoreParentGroups", Direct(&CanvasGroup::GetIgnoreParentGroups),
                  &CanvasGroup::SetIgnoreParentGroups);
}

const RegisterBinding kCanvasesBinding(BindCanvases);

}  // namespace
