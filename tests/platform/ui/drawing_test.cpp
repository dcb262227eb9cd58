/*
 * Draws interface panels and checks the pixels, meshes and batches that result. Points are given
 * as offsets from the middle of the screen, where a panel without a place of its own lands. A
 * black backdrop gives uncovered spots a known colour. Colour tests take a new picture after each
 * change, so a change that fails to reach the renderer shows up as the old colour. Mesh tests
 * count vertices and add up triangle areas instead.
 */
#include "platform/render/screen.h"
#include "platform/render/textures/texture2d.h"
#include "platform/ui/canvas/canvas_batcher.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/shadow.h"
#include "support/ui/ui_test.h"

namespace engine {
namespace {

const Color32 kBlack(0, 0, 0);
const Color32 kRed(255, 0, 0);
const Color32 kBlue(0, 0, 255);

class UiDrawing : public UiTest {
protected:
    /// The colours at those offsets from the middle of the screen.
    static std::vector<Color32> ColorsAt(std::initializer_list<Vector2> offsets) {
        const Bitmap picture = Capture();
        std::vector<Color32> colors;
        for (const Vector2 offset : offsets) {
            colors.push_back(picture.At(picture.GetWidth() / 2 + offset.x, picture.GetHeight() / 2 + offset.y));
            colors.back().a = 255;
        }
        return colors;
    }

    static Color32 ColorAt(Vector2 offset = {}) { return ColorsAt({offset}).front(); }

    void MakeBackdrop() { MakePanel(R"({"RectTransform": {"dock": "Fill"}, "Image": {"color": "black"}})"); }

    /// 30 x 30 with a border of 10.
    static Ref<Sprite> MakeFrame() {
        return Sprite::Create(Texture2D::Create(Bitmap(30, 30, kRed)),
                              {.rect = {0, 0, 30, 30}, .border = {10, 10, 10, 10}});
    }
};

// Sums half the length of the cross product of two edges for each three vertices. Overlapping
// triangles count twice, so a mesh that covers a spot twice shows up as too large an area.
float AreaOfTriangles(const VertexBuilder& mesh) {
    std::vector<UiVertex> stream;
    mesh.GetTriangleStream(stream);
    float area = 0;
    for (size_t i = 0; i < stream.size(); i += 3) {
        const Vector3 corner = stream[i].position;
        area += Vector3::Cross(stream[i + 1].position - corner, stream[i + 2].position - corner).Magnitude() / 2;
    }
    return area;
}

TEST_F(UiDrawing, EveryKindOfChangeReachesTheScreen) {
    MakeBackdrop();
    MakePanel(R"({"name": "Red", "Image": {"color": "red"}})");
    MakePanel(R"({"name": "Group", "CanvasGroup": {}, "children": [{"name": "Blue", "Image": {"color": "blue"}}]})");
    // Later siblings are drawn on top, so the blue image hides the red one until the order
    // changes.
    EXPECT_EQ(ColorAt(), kBlue);
    At("Red").SetAsLastSibling();
    EXPECT_EQ(ColorAt(), kRed);
    Find("Red").SetActive(false);
    EXPECT_EQ(ColorAt(), kBlue);
    for (const float x : {200, -200}) {
        At("Group").SetAnchoredPosition({x, 0});
        // The middle must be black again after each move, which proves that the old place is no
        // longer drawn.
        EXPECT_EQ(ColorsAt({{0, 0}, {x, 0}}), (std::vector{kBlack, kBlue}));
    }
    At<Image>("Group/Blue").SetColor(Color::Red());
    Find("Group/Blue").AddComponent<Outline>()->SetEffectDistance({5, 5});  // outgrows its room in the batch
    EXPECT_EQ(ColorAt({-200, 0}), kRed);
    DestroyImmediate(At<Outline>("Group/Blue"));
    At<CanvasGroup>("Group").SetAlpha(0.5F);
    // Half of 255 over black is about 128.
    EXPECT_NEAR(ColorAt({-200, 0}).r, 128, 2);

    const Ref<Canvas> nested = Find("Group").AddComponent<Canvas>();
    nested->SetOverrideSorting(true);
    // An order below that of the parent canvas puts the group behind the backdrop, so its place
    // turns black.
    nested->SetSortingOrder(-1);
    EXPECT_EQ(ColorAt({-200, 0}), kBlack);
}

TEST_F(UiDrawing, NestedMasksOfEitherKindLeaveTheirCommonPart) {
    MakeBackdrop();
    // The same layout runs once with each kind of mask. The stencil kind hides its own image, so
    // that both should give the same picture.
    for (const std::string mask : {R"("RectMask": {})", R"("Image": {}, "Mask": {"showMaskGraphic": false})"}) {
        const Ref<GameObject> outer = MakePanel(R"({"name": "Outer", )" + mask + R"(, "children": [
            {"name": "Inner", "RectTransform": {"at": [50, 0]}, )" +
                                                mask + R"(, "children": [
                {"RectTransform": {"size": [900, 900]}, "Image": {"color": "red"}}]},
            {"RectTransform": {"at": [0, 50], "size": [900, 20]}, "Image": {"color": "blue"}}]})");
        // The outer mask covers x from -50 to 50 and the inner one from 0 to 100, so red is left
        // between 0 and 50. The blue strip lies in the outer mask alone: it shows at x = -25 too,
        // but is cut off above y = 50.
        EXPECT_EQ(ColorsAt({{-25, 0}, {25, 0}, {75, 0}, {25, 45}, {-25, 45}, {25, 55}}),
                  (std::vector{kBlack, kRed, kBlack, kBlue, kBlue, kBlack}))
            << mask;
        // Widened to 200, the outer mask reaches x = 100, so 75 is now inside both.
        At("Outer").SetSizeDelta({200, 100});
        EXPECT_EQ(ColorAt({75, 0}), kRed) << mask;
        DestroyImmediate(outer);
    }
}

TEST_F(UiDrawing, ImageKindsCoverTheRightArea) {
    struct Case {
        const char* fields;
        int vertices;
        float area;
    };
    // The image is 100 x 50 = 5000. Slicing gives 9 quads, or 8 without the 80 x 30 centre, which
    // leaves 2600. Tiling repeats the 10 x 10 middle 8 by 3 times, with 16 + 6 edge pieces and 4
    // corners: 50 quads, so 200 vertices. Three quarters of a half turn fill one half and half of
    // the other: 2500 + 1250.
    const Case cases[] = {
        {R"({"preserveAspect": true})", 4, 2500},
        {R"({"imageType": "Sliced"})", 36, 5000},
        {R"({"imageType": "Sliced", "fillCenter": false})", 32, 2600},
        {R"({"imageType": "Tiled"})", 200, 5000},
        {R"({"imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0.3})", 4, 1500},
        {R"({"imageType": "Filled", "fillMethod": "Radial90", "fillAmount": 0.5, "fillOrigin": 1})", 3, 2500},
        {R"({"imageType": "Filled", "fillMethod": "Radial180", "fillAmount": 0.75, "fillOrigin": 3})", 5, 3750},
        {R"({"imageType": "Filled", "fillAmount": 0})", 0, 0},
    };
    for (const Case& expected : cases) {
        const Ref<Image> image =
            MakePanel(R"({"RectTransform": {"size": [100, 50]}, "Image": )" + std::string(expected.fields) + "}")
                ->GetComponent<Image>();
        image->SetSprite(MakeFrame());
        // The mesh is read after a step, so that it reflects the new sprite.
        Step();
        EXPECT_EQ(image->GetMesh().GetVertexCount(), expected.vertices) << expected.fields;
        EXPECT_NEAR(AreaOfTriangles(image->GetMesh()), expected.area, 0.1) << expected.fields;
    }
}

TEST_F(UiDrawing, ARadialFillTurnsFromItsOriginAndAnOutlineLiesBehind) {
    MakeBackdrop();
    MakePanel(R"({"Image": {"color": "red", "imageType": "Filled", "fillOrigin": 2, "fillAmount": 0.25},
                  "Outline": {"effectColor": "blue", "effectDistance": [5, 5]}})");
    // A quarter fill from the top leaves the upper right quarter. The point 3 to the left of its
    // edge is blue because the outline reaches 5 beyond the fill.
    EXPECT_EQ(ColorsAt({{25, 25}, {-25, 25}, {25, -25}, {-3, 25}}), (std::vector{kRed, kBlack, kBlack, kBlue}));
}

TEST_F(UiDrawing, GraphicsThatDoNotOverlapShareDrawCalls) {
    // The gap of 1 keeps neighbours from touching. Overlap would force a drawing order between
    // them and prevent the merging.
    const Ref<GameObject> row = MakePanel(R"({"HorizontalLayoutGroup": {"spacing": 1}})");
    const Ref<Sprite> icon = MakeFrame();
    for (int i = 0; i < 5; ++i) {
        Make(R"({"Image": {}, "children": [{"Image": {}}]})", row->transform())
            ->transform()
            .GetChild(0)
            .GetComponent<Image>()
            ->SetSprite(icon);
    }
    EXPECT_EQ(ColorAt(), kRed);
    // Each of the five items has a plain image below an icon. All the plain ones share a batch and
    // so do all the icons, so 10 graphics need 2 batches and not 10.
    EXPECT_EQ(canvas->GetBatcher().GetBatches().size(), 2);
}

TEST_F(UiDrawing, CanvasesSeenThroughCamerasAreDrawnAndHit) {
    const char* const scenes[] = {
        R"("Canvas": {"renderMode": "ScreenSpaceCamera", "worldCamera": "./Eye", "planeDistance": 10}, "CanvasScaler": {})",
        R"("Canvas": {"renderMode": "WorldSpace", "worldCamera": "./Eye"}, "scale": [0.01, 0.01, 0.01])",
    };
    for (const std::string components : scenes) {
        const Ref<GameObject> root = Make("{" + components + R"(, "GraphicRaycaster": {}, "children": [
            {"name": "Eye", "position": [0, 0, -1000],
             "Camera": {"orthographic": true, "orthographicSize": 3.75, "backgroundColor": "black"}},
            {"RectTransform": {"at": [200, 100]}, "Image": {"color": "red"}, "Button": {"transition": "None"}}]})");
        Step(5);
        // The first scene gets this distance from planeDistance, the second from -1000 * 0.01.
        EXPECT_THAT(root->transform().Find("Eye")->GetPosition() - root->transform().GetPosition(), IsNear(0, 0, -10));
        // The camera shows 7.5 units over 750 pixels, so at a scale of 0.01 one canvas unit is one
        // pixel. The button spans x 150 to 250, which puts 152 inside and 148 outside.
        EXPECT_EQ(ColorsAt({{152, 52}, {148, 52}}), (std::vector{kRed, kBlack})) << components;

        int clicks = 0;
        root->GetComponentInChildren<Button>()->Clicked.Connect([&] { ++clicks; });
        // Clicks on both sides of the edge, so a count of 1 means that hits agree with what is
        // drawn.
        for (const float x : {152, 148}) Click(Screen::GetRect().Center() + Vector2(x, 52));
        EXPECT_EQ(clicks, 1) << components;
        DestroyImmediate(root);
    }
}

}  // namespace
}  // namespace engine
