/*
 * Draws labels and buttons from calls repeated each frame, using a pool of boxes on a hidden
 * canvas object. Each call takes the next box and overwrites all that may differ from its last
 * use; EndFrame then hides the boxes left over and starts again at the first. Buttons receive no
 * UI events: they compare their area with the recorded press point and the current pointer.
 */
#include "platform/ui/debug/immediate_gui.h"

#include "platform/base/single.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/events/graphic_raycaster.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/text.h"

namespace engine {
namespace {

constexpr int kSortingOrder = 32000;
constexpr Color kButtonColor(0.12F, 0.14F, 0.18F, 0.85F);
constexpr Color kPressedColor(0.3F, 0.36F, 0.46F, 0.95F);

Vector2 PointerFromTopLeft() {
    const Vector2 pointer = Input::GetMousePosition();
    // The mouse position counts y from the bottom, areas from the top: on a screen 1080 high, y
    // 1000 becomes 80.
    return {pointer.x, Screen::GetHeight() - pointer.y};
}

/// A canvas of plain boxes, which each frame's calls use in turn.
class GuiBoxes {
public:
    /// A box without a background lets pointers through.
    void Show(const Rect& area, const std::string& text, const GuiStyle& style, std::optional<Color> background) {
        RectTransform& box = NextBox();
        // EndFrame may have hidden this box in an earlier frame.
        box.gameObject().SetActive(true);
        box.SetInsetAndSizeFromParentEdge(RectEdge::Left, area.x, area.width);
        box.SetInsetAndSizeFromParentEdge(RectEdge::Top, area.y, area.height);

        const Ref<Image> image = box.GetComponent<Image>();
        // The box may have been a button before and a label now, so the image is switched either
        // way.
        image->SetEnabled(background.has_value());
        if (background) image->SetColor(*background);

        const Ref<Text> label = box.GetChild(0).GetComponent<Text>();
        label->SetText(text);
        label->SetFontSize(style.fontSize);
        label->SetColor(style.color);
        label->SetAlignment(background ? TextAnchor::MiddleCenter : TextAnchor::UpperLeft);
    }

    bool IsPressOn(const Rect& area) const {
        // Both points must lie inside: sliding off a button releases its look, and sliding back
        // with the button still held restores it.
        return m_PressedAt && area.Contains(*m_PressedAt) && area.Contains(PointerFromTopLeft());
    }

private:
    RectTransform& NextBox() {
        if (!m_Root) MakeCanvas();
        // The count is also the index of the next box: with 3 boxes all in use, a fourth is added
        // and taken at index 3.
        if (m_UsedCount == m_Root->transform().GetChildCount()) AddBox();
        return RectTransform::Of(m_Root->transform().GetChild(m_UsedCount++).gameObject());
    }

    void MakeCanvas() {
        m_Root = GameObject::Create("DebugGui");
        m_Root->SetHidden(true);
        m_Root->AddComponent<Canvas>()->SetSortingOrder(kSortingOrder);
        m_Root->AddComponent<GraphicRaycaster>();
        KeepAcrossScenes(*m_Root);
        // A new canvas has no boxes, so a count kept from before would point past its children.
        m_UsedCount = 0;
    }

    void AddBox() {
        RectTransform& box = RectTransform::Create("Box", m_Root->transform());
        box.gameObject().AddComponent<Image>();
        RectTransform& inside = RectTransform::Create("Label", box);
        inside.FillParent();
        const Ref<Text> label = inside.gameObject().AddComponent<Text>();
        // Pointers are left to the image behind the text, which is enabled only when there is a
        // background.
        label->SetRaycastTarget(false);
        label->SetVerticalOverflow(VerticalWrapMode::Overflow);
    }

    void EndFrame() {
        const int count = m_Root ? m_Root->transform().GetChildCount() : 0;
        for (int i = m_UsedCount; i < count; ++i) m_Root->transform().GetChild(i).gameObject().SetActive(false);
        m_UsedCount = 0;
        if (Input::GetMouseButtonDown(0)) m_PressedAt = PointerFromTopLeft();
        // The press point lasts until the end of the release frame, so that a button called
        // earlier in that frame still finds it when GetMouseButtonUp is true.
        if (!Input::GetMouseButton(0)) m_PressedAt.reset();
    }

    Ref<GameObject> m_Root;
    int m_UsedCount = 0;
    std::optional<Vector2> m_PressedAt;
    // Declared last, so it is the first member destroyed, while those that EndFrame uses still
    // exist.
    ScopedConnection m_Step = Engine::On(Phase::LateFrame).Connect([this] { EndFrame(); });
};

}  // namespace

void Gui::Label(const Rect& area, const std::string& text, const GuiStyle& style) {
    Single<GuiBoxes>().Show(area, text, style, std::nullopt);
}

bool Gui::Button(const Rect& area, const std::string& text, const GuiStyle& style) {
    GuiBoxes& boxes = Single<GuiBoxes>();
    const bool isPressed = boxes.IsPressOn(area);
    boxes.Show(area, text, style, isPressed ? kPressedColor : kButtonColor);
    return isPressed && Input::GetMouseButtonUp(0);
}

}  // namespace engine
