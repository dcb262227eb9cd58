/*
 * Scripts build user interfaces under one canvas, and the tests check layout, hit testing and
 * clicks, then strange values. The fixture's constructor leaves the Lua globals Add and canvas for
 * the chunks of each test.
 */
#include "platform/input/input_feed.h"
#include "support/script/script_test.h"

namespace engine {
namespace {

class UiBinding : public ScriptTest {
protected:
    // The canvas must exist before the chunk, whose last line looks it up by name. Add puts the
    // classes on one new object in the order given and returns the last component, which can
    // itself serve as a parent because only its transform is used.
    UiBinding() {
        Make(R"({"name": "Canvas", "Canvas": {}, "GraphicRaycaster": {}, "EventSystem": {}})");
        RunLua(R"(
            function Add(parent, ...)
                local object = GameObject.New("Part")
                object.transform:SetParent(parent.transform, false)
                local last
                for _, class in ipairs({...}) do last = object:AddComponent(typeof(class)) end
                return last
            end
            canvas = GameObject.Find("Canvas"))");
    }
};

TEST_F(UiBinding, AScriptBuildsAColumnOfButtonsAndHearsAClick) {
    // The column's top lies at y = 425. Padding of 10 and the first element's 30 put the button's
    // top at 385, and its height of 40 puts the bottom at 345. The screen's middle is x = 667, so
    // 670 is 3 in the button's own space. The forced update is needed because the sizes are read
    // before any frame has passed.
    RunLua(R"(
        local column = Add(canvas, UI.VerticalLayoutGroup)
        column.padding = RectOffset.New(0, 0, 10, 0)
        column.childControlHeight = true
        Add(column, UI.LayoutElement).minHeight = 30
        local button = Add(column, UI.Image, UI.Button)
        button.gameObject:AddComponent(typeof(UI.LayoutElement)).preferredHeight = 40
        button.onClick:AddListener(function() clicked = true Object.Destroy(button.gameObject) end)
        Canvas.ForceUpdateCanvases()

        check(button.transform.rect.height, 40)
        check(button.transform:GetWorldCorners()[0].y, 345)
        check(EventSystems.EventSystem.current:RaycastAll(Vector2.New(667, 360))[0].gameObject, button.gameObject)
        local isHit, point = RectUtility.ScreenPointToLocalPoint(button.transform, Vector2.New(670, 365), nil)
        check(isHit and point.x, 3))");
    // The point lies between 345 and 385, so the press and release hit the button, whose handler
    // destroys it during the click. The further steps run the frames after that.
    InputFeed::FingerDown({667, 360});
    InputFeed::FingerUp({667, 360});
    Step(3);
    RunLua("check(clicked, true)");
}

TEST_F(UiBinding, OddValuesAndMissingPartsDoNoHarm) {
    // The scroll view is used first without content and then with it, when a NaN position must
    // raise an error. The NaN velocity, the zero cell size and the unknown corner 99 are accepted.
    RunLua(R"(
        local scroll = Add(canvas, UI.ScrollRect)
        scroll.verticalNormalizedPosition = 1
        scroll:OnDrag(EventSystems.PointerEventData.New())
        scroll.content = Add(scroll, UI.GridLayoutGroup).transform
        scroll.velocity = Vector2.New(0 / 0, 1 / 0)
        assert(not pcall(function() scroll.verticalNormalizedPosition = 0 / 0 end))

        local grid = scroll.content:GetComponent(typeof(UI.GridLayoutGroup))
        grid.cellSize, grid.constraintCount, grid.startCorner = Vector2.New(0, 0), -5, 99
        local image = Add(grid, UI.Image)
        image.imageType, image.fillOrigin, image.fillAmount = UI.ImageType.Filled, 99, 0.5
        Add(grid, UI.Slider).value = 0 / 0
        assert(not pcall(function() return UI.VertexBuilder.New():GetVertex(0) end)))");
    // The accepted values first meet layout and scrolling in these frames.
    Step(2);
}

}  // namespace
}  // namespace engine
