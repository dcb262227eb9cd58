/*
 * Renders widget graphics and compares captured pixels with the colours they should leave. The
 * fixture puts a black, clickable panel behind the widgets under test, so black in a capture means
 * the panel shows there, and a rise in backClicks means a click got past them. MakeSquare places
 * its square so that frame coordinates are also the square's own.
 */
#include "platform/render/textures/texture2d.h"
#include "platform/ui/controls/button.h"
#include "support/render/render_test.h"
#include "support/ui/ui_test.h"
#include "widgets/atlas/ui_runtime_atlas.h"
#include "widgets/graphics/hexagram_mesh.h"
#include "widgets/graphics/hollow_out_mask.h"

using namespace engine;

namespace {

class WidgetGraphics : public UiTest {
protected:
    WidgetGraphics() {
        // Without a transition a press does not tint the panel, which keeps its black exact for
        // the pixel checks.
        MakePanel(R"({"name": "Back", "RectTransform": {"dock": "Fill"}, "Image": {"color": "#000000"}, "Button": {
            "transition": "None"}})");
        At<Button>("Back").Clicked.Connect([this] { ++backClicks; });
    }

    /// A square of 200 at the screen's bottom left.
    void MakeSquare(std::string_view components) {
        // The position is the square's centre, seen from the screen's middle. Less half the size
        // it gives a corner at (-667, -375), which is pixel (0, 0) on a screen of 1334 by 750.
        MakePanel(R"({"name": "Square", "RectTransform": {"at": [-567, -275], "size": [200, 200]}, )" +
                  std::string(components) + "}");
    }

    /// Red below blue, with a clear right half on top.
    static Ref<Sprite> MakeSprite(const std::string& name, int width, int height) {
        Bitmap picture(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Color upper = x < width / 2 ? Color::Blue() : Color::Clear();
                picture.At(x, y) = Color32(y < height / 2 ? Color::Red() : upper);
            }
        }
        SpriteShape shape;
        shape.rect = Rect(0, 0, width, height);
        shape.pivot = {0.25F, 0.75F};
        // Four different widths, so that two swapped sides would show when a packed sprite's
        // border is compared.
        shape.border = {4, 5, 6, 7};
        const Ref<Sprite> sprite = Sprite::Create(Texture2D::Create(picture), shape);
        sprite->SetName(name);
        return sprite;
    }

    int backClicks = 0;
};

TEST_F(WidgetGraphics, ShapesCoverJustTheirOwnPixels) {
    // The circle has its centre at (100, 100) and a radius of 100, so (10, 10) lies about 127 away
    // and stays free. The ring 20 thick covers distances from 80 to 100, and (190, 101) is 90
    // away. With half a fill, the point above the centre is covered and the one below is free.
    const struct {
        const char* components;
        Vector2 covered;
        Vector2 free;
    } shapes[] = {
        {R"("UICircleImage": {})", {100, 100}, {10, 10}},
        {R"("UICircleImage": {"Fill": false, "Thickness": 20})", {190, 101}, {100, 100}},
        {R"("UICircleImage": {"FillPercent": 0.5})", {100, 150}, {100, 50}},
        {R"("HexagramMesh": {"_length_edge": 200})", {100, 190}, {180, 190}},
    };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.components);
        MakeSquare(shape.components);
        const Bitmap frame = Capture();
        EXPECT_THAT(frame.At(shape.covered.x, shape.covered.y), IsColor(Color::White()));
        EXPECT_THAT(frame.At(shape.free.x, shape.free.y), IsColor(Color::Black()));
        DestroyImmediate(Find("Square"));
    }
}

TEST_F(WidgetGraphics, ARadarChartShortensOneSpoke) {
    MakeSquare(R"("HexagramMesh": {"_length_edge": 200})");
    // The first value belongs to the spoke that points down. At 0.2 the chart no longer reaches
    // (100, 30), 70 below the centre, while 70 above it is still filled. A list of two values is
    // refused.
    At<HexagramMesh>("Square").Draw({0.2F, 1, 1, 1, 1, 1});
    const Bitmap frame = Capture();
    EXPECT_THAT(frame.At(100, 30), IsColor(Color::Black()));
    EXPECT_THAT(frame.At(100, 170), IsColor(Color::White()));
    EXPECT_THROW(At<HexagramMesh>("Square").Draw({1, 1}), Error);
}

TEST_F(WidgetGraphics, AGradientRunsFromTheTopAndAMirrorRepeatsTheSprite) {
    MakeSquare(R"("Image": {}, "Gradient": {"vertex1": "#ff0000", "vertex2": "#0000ff"})");
    EXPECT_THAT(Capture().At(100, 199), IsColor(Color::Red()));
    EXPECT_THAT(Capture().At(100, 0), IsColor(Color::Blue()));
    DestroyImmediate(Find("Square"));

    MakeSquare(R"("Image": {}, "UIImageMirror": {"_direction": "Quater"})");
    At<Image>("Square").SetSprite(MakeSprite("flag", 32, 32));
    const Bitmap frame = Capture();
    // Each quarter of 100 holds one mirrored copy, so 180 reads like 20 and 120 like 80. A plain
    // repeat would put x = 180 at 80 of 100, in the sprite's clear right half, and show black.
    for (const int x : {20, 180}) {
        for (const int y : {20, 180}) EXPECT_THAT(frame.At(x, y), IsColor(Color::Red()));
        for (const int y : {80, 120}) EXPECT_THAT(frame.At(x, y), IsColor(Color::Blue()));
    }
}

TEST_F(WidgetGraphics, AHoleShowsWhatIsBelowAndLetsClicksThroughWhenAsked) {
    MakePanel(R"({"name": "Target", "RectTransform": {"size": [100, 100]}})");
    MakePanel(R"({"name": "Mask", "RectTransform": {"dock": "Fill"}, "HollowOutMask": {"color": "#00ff00"}})");
    At<HollowOutMask>("Mask").SetTarget(At("Target"));
    const Vector2 hole = CenterOf("Target");
    EXPECT_THAT(Capture().At(hole.x, hole.y), IsColor(Color::Black()));
    EXPECT_THAT(Capture().At(hole.x + 60, hole.y), IsColor(Color::Green()));

    Click(hole);
    EXPECT_EQ(backClicks, 0);
    // Until this is set, the mask takes clicks in the hole too. Afterwards the click in the hole
    // counts and the one 60 to the right, 10 past the target's edge, does not, so the sum is 1.
    At<HollowOutMask>("Mask").IsHollowEvent = true;
    Click(hole);
    Click(hole + Vector2(60, 0));
    EXPECT_EQ(backClicks, 1);
}

TEST_F(WidgetGraphics, ABlockTakesClicksAndDrawsNothing) {
    MakeSquare(R"("NoDrawBlock": {})");
    Click("Square");
    EXPECT_EQ(backClicks, 0);
    EXPECT_THAT(Capture().At(100, 100), IsColor(Color::Black()));
}

TEST_F(WidgetGraphics, ImagesLookTheSameFromTheAtlas) {
    MakePanel(R"({"name": "Page", "HorizontalLayoutGroup": {}, "RectTransform": {"size": [900, 200]},
        "UIRuntimeAtlas": {"InitOnAwake": true},
        "children": [{"name": "A", "Image": {}}, {"name": "B", "Image": {"imageType": "Sliced"}},
                     {"name": "Wide", "Image": {}}]})");
    const Ref<Sprite> wide = MakeSprite("wide", 1024, 8);
    At<Image>("Page/A").SetSprite(MakeSprite("a", 64, 32));
    At<Image>("Page/B").SetSprite(MakeSprite("b", 40, 80));
    At<Image>("Page/Wide").SetSprite(wide);
    Step();
    const Bitmap before = Capture();

    auto& atlas = At<UIRuntimeAtlas>("Page");
    atlas.ReplaceAllImage(Find("Page"));
    Step();
    const Bitmap after = Capture();
    for (const char* path : {"Page/A", "Page/B"}) {
        const Ref<Sprite> packed = At<Image>(path).GetSprite();
        EXPECT_EQ(packed->GetTexture(), atlas.Atlas()->MainTexture());
        EXPECT_EQ(packed->GetBorder(), wide->GetBorder());
        for (const Vector2 offset : {Vector2(-12, -12), Vector2(-12, 12), Vector2(12, 12)}) {
            const Vector2 at = CenterOf(path) + offset;
            EXPECT_THAT(after.At(at.x, at.y), IsColor(before.At(at.x, at.y).ToColor()));
        }
    }
    // The sprite of 1024 by 8 is not swapped for a packed one: the image keeps the very sprite it
    // was given.
    EXPECT_EQ(At<Image>("Page/Wide").GetSprite(), wide);

    // Taken while Page lives, since the component behind `atlas` goes with it. The calls below
    // must still work on the atlas alone.
    const auto kept = atlas.Atlas();
    DestroyImmediate(Find("Page"));
    kept->AddSprite(MakeSprite("late", 8, 8));
    kept->Build();
    kept->Clear();
    kept->Destroy();
    EXPECT_FALSE(kept->GetSprite("late"));
}

}  // namespace
