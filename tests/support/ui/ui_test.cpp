#include "support/ui/ui_test.h"

#include "platform/base/error.h"
#include "platform/input/input_feed.h"
#include "platform/render/graphics.h"
#include "platform/ui/rect/rect_utility.h"

using namespace engine;

UiTest::UiTest() {
    const Ref<GameObject> root = Make(R"({"name": "Canvas", "layer": "UI",
        "RectTransform": {}, "Canvas": {}, "CanvasScaler": {}, "GraphicRaycaster": {}, "EventSystem": {}})");
    canvas = root->GetComponent<Canvas>();
    events = root->GetComponent<EventSystem>();
}

Ref<GameObject> UiTest::MakePanel(std::string_view json) {
    const Ref<GameObject> panel = Make(json, canvas->transform());
    Step();
    return panel;
}

GameObject& UiTest::Find(std::string_view path) {
    const Ref<Transform> found = canvas->transform().Find(path);
    if (!found) throw Error("the canvas has no {0}", path);
    return found->gameObject();
}

Vector2 UiTest::CenterOf(GameObject& object) {
    const RectTransform& rect = RectTransform::Of(object);
    const Canvas* above = Canvas::Above(rect);
    const Vector3 center = rect.TransformPoint(Vector3(rect.GetRect().Center()));
    return RectUtility::WorldToScreenPoint(above ? above->GetEventCamera() : nullptr, center);
}

Rect UiTest::AreaOf(std::string_view path) {
    const Rect area = RectUtility::RectIn(canvas->transform(), At(path));
    return {area.Min() - canvas->rectTransform().GetRect().Min(), area.Size()};
}

void UiTest::Press(Vector2 point) {
    m_Finger = point;
    InputFeed::FingerDown(point);
    Step();
}

void UiTest::MoveTo(Vector2 point, int frames) {
    const Vector2 start = std::exchange(m_Finger, point);
    for (int frame = 1; frame <= frames; ++frame) {
        InputFeed::FingerMove(Vector2::Lerp(start, point, static_cast<float>(frame) / frames));
        Step();
    }
}

void UiTest::Release() {
    InputFeed::FingerUp(m_Finger);
    Step();
}

void UiTest::Click(Vector2 point) {
    Press(point);
    Release();
}

void UiTest::Drag(Vector2 from, Vector2 to, int frames) {
    Press(from);
    MoveTo(to, frames);
    Release();
}

Bitmap UiTest::Capture() {
    return Graphics::Capture();
}
