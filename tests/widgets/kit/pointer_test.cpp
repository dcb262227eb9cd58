/*
 * Sends presses, moves and releases to pointer widgets and checks what they report and where they
 * end up. The strip and event tests collect Lua callbacks through note, and Notes() is expected to
 * hold what came since it was last read, in the order of the calls. The drag-and-drop tests share
 * one scene and follow a picture from press to drop.
 */
#include "platform/render/textures/texture2d.h"
#include "platform/ui/graphics/image.h"
#include "widgets/lists/widget_test.h"

using namespace engine;

namespace {

using PointerTest = WidgetTest<>;

TEST_F(PointerTest, AStripReportsWhereItWasLetGoAndSpringsBack) {
    Show(R"({"RectTransform": {"size": [300, 80]}, "Image": {}, "MyDragObject": {}})", "Tweens.MyDragObject");
    RunLua(R"(
        widget.StartFuncParam1 = "start"
        widget.StartDragFunc = function(param) note(param) end
        widget.DragUpFunc = function(at) note(at.x, at.y) end
        widget.DestroyFuncParam1, widget.DestroyFuncParam2 = "first", "end"
        widget.DestroyFunc = function(first, second) note(first, second) end
        widget.MouseUpParam = "up"
        widget.MouseUpFunc = function(param) note(param) end)");
    Press(kMiddle);
    MoveTo(kMiddle + Vector2(40, 0), 4);
    // The 7 upwards does not move the strip, which stays at (40, 60), but it goes into the
    // reported 40:67.
    MoveTo(kMiddle + Vector2(40, 7));
    EXPECT_EQ(At(".").GetLocalPosition(), Vector3(40, 60, 0)) << "only the sideways move stays";
    Release();
    EXPECT_EQ(Notes(), "start up 40:67") << "the last move's height is reported; the release comes first";
    EXPECT_EQ(At(".").GetLocalPosition(), Vector3::Zero());

    Drag(kMiddle, kMiddle + Vector2(-40, 0), 4);
    EXPECT_EQ(Notes(), "start -40:60") << "neither first callback comes again";
    // With MouseUpFunc set, the first release ran it and not DestroyFunc. With it gone, the
    // once-only call falls to DestroyFunc after the object has been switched off and on.
    RunLua("widget.MouseUpFunc = nil");
    root->SetActive(false);
    root->SetActive(true);
    Drag(kMiddle, kMiddle + Vector2(-40, 0), 4);
    EXPECT_EQ(Notes(), "start first:end -40:60") << "enabling again rearms them";
}

TEST_F(PointerTest, AnEventReportsOnlyWhatItListensFor) {
    Show(R"({"RectTransform": {"size": [300, 300]}, "Image": {}, "UIEvent": {}})", "UIEvent");
    RunLua("widget.OnEvent = function() note(widget.ListenType) end");
    // Type 0 hears nothing. From a click and a drag that ends 200 away, past the widget's edge at
    // 150, type 1 notes one event and type 2 notes four.
    for (const auto& [type, heard] : {std::pair(0, ""), std::pair(1, "1"), std::pair(2, "2 2 2 2")}) {
        RunLua(Format("widget:SetListenType({0})", type));
        Click(kMiddle);
        Drag(kMiddle, kMiddle + Vector2(0, 200), 4);  // and lets go beside it
        EXPECT_EQ(Notes(), heard) << "listening for " << type;
    }
}

/// A picture to drag, a target that takes it, and a window with a handle, side by side.
class DragAndDropTest : public PointerTest {
protected:
    DragAndDropTest() {
        Show(R"({"RectTransform": {"size": [1000, 600]}, "children": [
            {"name": "Picture", "RectTransform": {"at": [-300, 0], "size": [80, 80]},
             "Image": {}, "DragMe": {}},
            {"name": "Blank", "RectTransform": {"at": [-300, 200], "size": [80, 80]}, "Image": {}, "DragMe": {}},
            {"name": "Target", "RectTransform": {"at": [0, 0], "size": [120, 120]},
             "Image": {"color": "#336699"}, "DropMe": {"containerImage": ".", "receivingImage": "./Shown"},
             "children": [{"name": "Shown", "RectTransform": {"size": [60, 60]}, "Image": {"raycastTarget": false}}]}]})");
        // Blank gets no sprite, which the test of an image without a picture relies on. Shown is
        // closed to raycasts, so the finger meets Target beneath it.
        At("Picture").GetComponent<Image>()->SetSprite(Sprite::Create(Texture2D::Create(Bitmap(40, 30))));
    }

    Color TargetColor() { return At("Target").GetComponent<Image>()->GetColor(); }
    GameObject& Object(const std::string& path) { return At(path).gameObject(); }
};

TEST_F(DragAndDropTest, ACopyOfThePictureFollowsTheFingerAndTheTargetTakesIt) {
    const Color normal = TargetColor();
    Press(CenterOf(Object("Picture")));
    MoveTo(CenterOf(Object("Target")) + Vector2(30, 20), 6);
    // The copy is an object of its own named icon, looked up while the finger is still down
    // because it is gone a step after the release.
    const Ref<GameObject> icon = GameObject::Find("icon");
    ASSERT_TRUE(icon);
    EXPECT_THAT(CenterOf(*icon), IsWithin(CenterOf(Object("Target")) + Vector2(30, 20), 0.5F));
    EXPECT_EQ(icon->GetComponent<Image>()->GetSprite(), At("Picture").GetComponent<Image>()->GetSprite());
    EXPECT_EQ(TargetColor(), Color(1, 0.92F, 0.016F)) << "it lights up while a picture is over it";
    Release();
    Step();
    EXPECT_FALSE(GameObject::Find("icon"));
    EXPECT_EQ(TargetColor(), normal);
    EXPECT_EQ(At("Target/Shown").GetComponent<Image>()->GetShownSprite(),
              At("Picture").GetComponent<Image>()->GetSprite());
    EXPECT_TRUE(Object("Picture").IsActiveSelf()) << "the original stays where it was";
}

TEST_F(DragAndDropTest, AnImageWithoutAPictureNeitherLightsTheTargetNorReplacesIt) {
    const Color normal = TargetColor();
    Press(CenterOf(Object("Blank")));
    MoveTo(CenterOf(Object("Target")), 6);
    EXPECT_EQ(TargetColor(), normal);
    // Let go over the target, so a drop that was taken would have left a sprite in Shown.
    Release();
    EXPECT_FALSE(At("Target/Shown").GetComponent<Image>()->GetShownSprite());
}

}  // namespace
