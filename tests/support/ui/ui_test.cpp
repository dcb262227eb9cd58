/*
 * Sets up one canvas object that also carries the raycaster and the event system, and finds
 * everything else by its path below that canvas. Panels become its children and get a frame before
 * a test sees them.
 */
#include "support/ui/ui_test.h"

#include "platform/base/error.h"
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

Rect UiTest::AreaOf(std::string_view path) {
    const Rect area = RectUtility::RectIn(canvas->transform(), At(path));
    // The area comes in the canvas's local space. Taking off the canvas's own minimum moves the
    // origin to its bottom left: with a minimum of -667, an x of -567 becomes 100.
    return {area.Min() - canvas->rectTransform().GetRect().Min(), area.Size()};
}

Bitmap UiTest::Capture() {
    return Graphics::Capture();
}
