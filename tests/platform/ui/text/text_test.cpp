/*
 * Checks text measuring, its mesh, the glyph atlas and the immediate debug controls. Some tests
 * read the layout directly, while others count red pixels in a captured frame to tell whether
 * something is really drawn.
 */
#include "platform/base/single.h"
#include "platform/base/utf16.h"
#include "platform/render/screen.h"
#include "platform/text/fonts/glyph_atlas.h"
#include "platform/ui/debug/immediate_gui.h"
#include "platform/ui/text/skin_test.h"

using namespace engine;

namespace {

class TextTest : public SkinTest {
protected:
    /// How many pixels of the screen are mostly red.
    static int CountRed() {
        const Bitmap screen = Capture();
        return std::ranges::count_if(screen.Pixels(), [](Color32 pixel) { return pixel.r > 200 && pixel.g < 60; });
    }
};

TEST_F(TextTest, KnowsItsPreferredSizeAtOnceEvenWhileInactive) {
    const auto text = Add<Text>("label");
    text->gameObject().SetActive(false);
    text->SetText("one two");
    const float oneLine = text->GetPreferredHeight();
    // Two units less than the text needs forces a break at the space, which gives two lines.
    text->rectTransform().SetSizeDelta({text->GetPreferredWidth() - 2, 10});
    EXPECT_EQ(text->GetPreferredHeight(), 2 * oneLine);
}

TEST_F(TextTest, KeepsItsSizeInUnitsOnAFinerScreen) {
    const auto text = Add<Text>("label");
    text->SetText("<b>H</b> H");
    Step();
    // The string has 10 characters with its tags, at 4 vertices each. Vertex 37 = 9 * 4 + 1
    // belongs to the last H.
    ASSERT_EQ(text->GetMesh().GetVertexCount(), 40) << "tags and spaces keep their quads";
    const UiVertex before = text->GetMesh().GetVertex(37);

    Screen::SetResolution(2668, 1500);
    Step();
    EXPECT_EQ(text->GetPixelsPerUnit(), 2);
    EXPECT_THAT(text->GetMesh().GetVertex(37).position, IsWithin(before.position, 2.0F));
    EXPECT_NE(text->GetMesh().GetVertex(37).uv0, before.uv0) << "drawn anew, not enlarged";
}

TEST_F(TextTest, StaysIntactInTheFrameInWhichAnotherTextGrowsTheAtlas) {
    Add<Text>("label", {0, 300})->SetText("<color=red>Health 120</color>");
    Step();
    const int red = CountRed();
    EXPECT_GT(red, 100);

    std::u16string many;
    for (char16_t unit = u'一'; many.size() < 60; ++unit) many += unit;
    // Placed far off the screen, so it fills the atlas with 60 large glyphs but adds nothing to
    // the picture.
    const auto large = Add<Text>("label", {5000, 0});
    large->SetFontSize(100);
    large->SetText(ToUtf8(many));
    Step();
    EXPECT_GT(Single<GlyphAtlas>().GetSize(), GlyphAtlas::kFirstSize);
    // Growing must not leave the earlier text with stale texture coordinates, even in that same
    // frame.
    EXPECT_EQ(CountRed(), red);
}

TEST_F(TextTest, DebugControlsLastOneFrameAndAButtonReportsOneClick) {
    int clicks = 0;
    ScopedConnection drawing = Engine::On(Phase::Frame).Connect([&] {
        Gui::Label({10, 10, 200, 40}, "12.50", {30, Color::Red()});
        clicks += Gui::Button({100, 60, 200, 80}, "Reload");
    });
    // Gui measures y from the top and clicks from the bottom, so this lands 100 below the top,
    // inside the button's 60 to 140. The second click would hit only if the axis were not flipped.
    Click(Vector2(150, 750 - 100));
    Click(Vector2(150, 100));
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(CountRed(), 0);

    // The controls exist only in frames that call them, so they vanish with the handler.
    drawing.Disconnect();
    Step();
    EXPECT_EQ(CountRed(), 0);
}

}  // namespace
