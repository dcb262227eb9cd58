/*
 * Narrows a panel on very wide screens and then shifts its marked descendants outwards by the same
 * inset. The shifts add to the current offsets, so a second call on the same panel would move the
 * elements again.
 */
#include "core/ui/adaptation/auto_adjust_all_screen.h"

#include "core/ui/ui_manager.h"
#include "platform/render/screen.h"

using namespace engine;
using enum AllScreenAlignment;

namespace {

const RegisterComponent<AutoAdjustAllScreen> kAutoAdjustAllScreenType("AutoAdjustAllScreen");

constexpr int kWidestAspect = 2;

// LEFT and RIGHT move both offsets alike and keep the width; LEFT_AND_RIGHT widens the element by
// twice the inset. NONE changes nothing.
void MoveToEdges(RectTransform& element, AllScreenAlignment align, float inset) {
    const Vector2 shift(inset, 0);
    const Vector2 min = element.GetOffsetMin();
    const Vector2 max = element.GetOffsetMax();
    if (align == LEFT) element.SetOffsets(min - shift, max - shift);
    if (align == RIGHT) element.SetOffsets(min + shift, max + shift);
    if (align == LEFT_AND_RIGHT) element.SetOffsets(min - shift, max + shift);
}

}  // namespace

EnumNames NamesOf(AllScreenAlignment) {
    return {{"NONE", NONE}, {"LEFT", LEFT}, {"RIGHT", RIGHT}, {"LEFT_AND_RIGHT", LEFT_AND_RIGHT}};
}

void FitPanelToWideScreen(RectTransform& panel) {
    const int excess = Screen::GetWidth() - kWidestAspect * Screen::GetHeight();
    if (excess <= 0) return;
    // Half the excess in pixels, turned into UI units: a 2400 by 1080 screen has 240 to spare, so
    // each side gets 120 * ManualHeight / 1080.
    const float inset = excess * 0.5F * UIManager::ManualHeight / Screen::GetHeight();
    panel.SetInsetAndSizeFromParentEdge(RectEdge::Left, inset, kWidestAspect * UIManager::ManualHeight);

    // Inactive elements are moved too, so they are in place when shown later.
    for (const auto& marker : panel.gameObject().GetComponentsInChildren<AutoAdjustAllScreen>(Inactive::Include)) {
        if (const auto element = marker->GetComponent<RectTransform>()) MoveToEdges(*element, marker->Align, inset);
    }
}
