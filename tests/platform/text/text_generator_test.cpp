/*
 * Checks how text becomes quads, lines and carets. Most tests change the shared settings, lay a
 * text out with the one generator and read the result back by unit, where a unit is one UTF-16
 * code unit of the source, tags included. Widths are measured with the same settings, so a test
 * has to set the font size or scale before it measures. Thus the expected line breaks depend on
 * the font's own widths and not on fixed pixel counts.
 */
#include "platform/text/text_generator.h"

#include "platform/base/error.h"
#include "platform/base/single.h"
#include "platform/base/utf16.h"
#include "platform/text/fonts/font_stack.h"
#include "platform/text/fonts/glyph_atlas.h"
#include "support/engine/math_matchers.h"

using namespace engine;
using testing::ElementsAreArray;

namespace {

class TextGeneratorTest : public testing::Test {
protected:
    ~TextGeneratorTest() override { ResetRunState(); }

    void Lay(std::string_view text) { generator.Populate(text, settings); }
    float WidthOf(std::string_view text) const { return TextGenerator::GetPreferredWidth(text, settings); }
    // Each unit owns four consecutive vertices, so unit 2 starts at vertex 8. Corner 3 is the low
    // end of the quad and corner 1 the high end on both axes.
    const TextVertex& Corner(int unit, int corner) const { return generator.GetVertices().at(unit * 4 + corner); }
    Rect Quad(int unit) const { return Rect::MinMax(Corner(unit, 3).position.XY(), Corner(unit, 1).position.XY()); }

    /// "x" for each unit that has a quad of some size, "." for the others.
    std::string Inked() const {
        std::string marks;
        for (int i = 0; i < generator.GetVisibleCount(); ++i) marks += Quad(i).width > 0 ? 'x' : '.';
        return marks;
    }

    std::vector<int> LineStarts() const {
        std::vector<int> starts;
        for (const TextLine& line : generator.GetLines()) starts.push_back(line.startIndex);
        return starts;
    }

    /// The sum of the alpha under a unit's texture coordinates.
    int InkOf(int unit) const {
        const GlyphAtlas& atlas = Single<GlyphAtlas>();
        const Vector2 low = Corner(unit, 3).uv * atlas.GetSize();
        const Vector2 high = Corner(unit, 1).uv * atlas.GetSize();
        int ink = 0;
        for (int y = low.y; y < high.y; ++y) {
            for (int x = low.x; x < high.x; ++x) ink += atlas.GetPixels()[y * atlas.GetSize() + x].a;
        }
        return ink;
    }

    // The pivot at the upper left puts the area to the right of and below the origin. The extents
    // are roomy, so short texts neither wrap nor get cut.
    TextSettings settings{.fontSize = 20, .extents = {2000, 500}, .pivot = {0, 1}};
    TextGenerator generator;
};

TEST_F(TextGeneratorTest, GivesEveryUnitFourVerticesWhateverItDraws) {
    // A pair of surrogates inks its first unit, and a quad tag draws on its opening bracket.
    // Unknown tags, bad values and unmatched closing tags are drawn as plain text.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"fi a\nb", "xx.x.x"},
        {"<b>a</b>", "...x...."},
        {"a😀b", "xx.x"},
        {"汉體ệ", "xxx"},
        {"ทำ", "xx"},
        {"<quad name=a b />c", "x................x"},
        {"<a href=x>", "xx.xxxxxxx"},
        {"<color=zz>", "xxxxxxxxxx"},
        {"</b><<i>a<", "xxxxx...xx"},
        {"a\xFF\xC3", "xxx"},
        {"a\xED\xA0\xBD", "x."},
    };
    for (const auto& [text, inked] : cases) {
        Lay(text);
        EXPECT_EQ(Inked(), inked) << text;
        // Four more vertices follow those of the text, so even the empty text has 4.
        EXPECT_EQ(std::ssize(generator.GetVertices()), Utf16Length(text) * 4 + 4) << text;
    }
}

TEST_F(TextGeneratorTest, TagsStyleWhatTheyEnclose) {
    settings.color = Color(0, 0, 1, 0.2F);
    // The units of interest are the H at 15, 25, 34 and 73 and the quad tag at 42. The colour ends
    // inside the size tag, so the two tags cross instead of nesting.
    Lay("<color=#ff0000>H<size=40>H</color>H</size><quad name=n size=30 width=2 />H");
    EXPECT_EQ(Corner(15, 0).color, Color32(255, 0, 0, 255));
    // 0.2 of 255 is 51. The tag's colour above brings its own full alpha and ignores this one.
    EXPECT_EQ(Corner(34, 0).color, Color32(0, 0, 255, 51));
    EXPECT_NEAR(Quad(25).height, Quad(15).height * 2, 2);
    EXPECT_EQ(Quad(25).y, Quad(15).y) << "one baseline";
    // The width is a factor of the size: 2 * 30 = 60.
    EXPECT_THAT(Quad(42).Size(), IsNear(60, 30));
    EXPECT_GE(Quad(73).x, Quad(42).XMax());

    settings.richText = false;
    Lay("<b>");
    EXPECT_EQ(Inked(), "xxx");
}

TEST_F(TextGeneratorTest, StacksThaiMarksOverTheirLetter) {
    Lay("ที่");
    EXPECT_GE(Quad(1).y, Quad(0).YMax() - 1);
    EXPECT_GE(Quad(2).y, Quad(1).YMax() - 1);
    EXPECT_LT(Quad(2).Center().x, Quad(0).XMax());
    // Marks take no room of their own, so both strings are equally wide.
    EXPECT_EQ(WidthOf("ที่"), WidthOf("ท"));
}

TEST_F(TextGeneratorTest, WrapsWhereEachScriptAllows) {
    struct Case {
        const char* text;
        const char* fitting;
        std::vector<int> starts;
    };
    // The full stop may not begin a line, so the character before it moves down too, giving 3 and
    // not 4. Thai breaks between words without spaces. With no width at all, each line still takes
    // one unit, and a final newline opens an empty line at 5.
    const Case cases[] = {
        {"one two three", "one two th", {0, 8}},
        {"one t<b>wo</b>", "one tw", {0, 4}},
        {"你好世界。再见", "你好世界", {0, 3}},
        {"ภาษาไทยง่าย", "ภาษาไทยง", {0, 7}},
        {"mmmmm", "mm", {0, 2, 4}},
        {"ab", "", {0, 1}},
        {"a\n\nb\n", "mmm", {0, 2, 3, 5}},
    };
    for (const Case& entry : cases) {
        settings.extents.x = WidthOf(entry.fitting);
        Lay(entry.text);
        EXPECT_THAT(LineStarts(), ElementsAreArray(entry.starts)) << entry.text;
    }
}

TEST_F(TextGeneratorTest, PreferredSizeHoldsTheTextAndLessTruncatesIt) {
    const char* text = "first line\nsecond";
    settings.scaleFactor = 1.37F;
    // Preferred sizes include the scale factor and extents do not, so they are divided by it.
    settings.extents.x = WidthOf(text) / settings.scaleFactor;
    settings.extents.y = TextGenerator::GetPreferredHeight(text, settings) / settings.scaleFactor;
    Lay(text);
    EXPECT_EQ(generator.GetVisibleCount(), 17);
    EXPECT_EQ(generator.GetLines().size(), 2U);

    settings.extents.y -= 2;
    Lay(text);
    // The first line has 10 letters and its newline, which makes 11 units and 11 * 4 + 4 = 48
    // vertices.
    EXPECT_EQ(generator.GetVisibleCount(), 11);
    EXPECT_EQ(generator.GetVertices().size(), 48U);
}

TEST_F(TextGeneratorTest, AlignsWithinTheAreaAroundThePivot) {
    settings.extents = {200, 100};
    settings.pivot = {0.5F, 0.5F};
    settings.alignment = TextAnchor::LowerRight;
    Lay("Hi");
    // With the pivot in the middle, x runs from -100 to 100 and y from -50 to 50.
    EXPECT_THAT(generator.GetCharacters().back().caret, IsNear(100, -50 + 24));
    settings.alignment = TextAnchor::MiddleCenter;
    Lay("H");
    EXPECT_THAT(Quad(0).Center(), IsWithin(Vector2(), 1.5F));
}

TEST_F(TextGeneratorTest, BestFitTakesTheLargestSizeThatKeepsWordsWhole) {
    settings.fontSize = 32;
    // Measured at size 32, so that size just fits. The later 5 x 5 area stops at the minimum size.
    settings.extents = {WidthOf("Adventure"), 200};
    settings.bestFit = true;
    Lay("Adventure");
    EXPECT_EQ(generator.GetFontSize(), 32);
    settings.extents = {5, 5};
    Lay("Adventure");
    EXPECT_EQ(generator.GetFontSize(), settings.bestFitMinSize);
}

TEST_F(TextGeneratorTest, CoordinatesStayTrueWhenTheAtlasGrowsMidText) {
    settings.fontSize = 100;
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    Lay("A");
    const int ink = InkOf(0);
    int rebuilds = 0;
    Single<GlyphAtlas>().onRebuilt.Connect([&] { ++rebuilds; });

    std::u16string text = u"A";
    // Large, distinct glyphs fill the atlas until it has to be rebuilt during this one layout.
    for (char16_t unit = u'一'; text.size() < 60; ++unit) text += unit;
    Lay(ToUtf8(text));
    EXPECT_GT(rebuilds, 0);
    // Without this, two empty sums would pass as equal.
    EXPECT_GT(ink, 0);
    EXPECT_EQ(InkOf(0), ink);
}

TEST_F(TextGeneratorTest, RefusesABrokenFontByName) {
    EXPECT_THAT([] { FontFace("title", "not a font"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("title")));
}

}  // namespace
