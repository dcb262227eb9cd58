/*
 * Works the gallery's pages of lists, scrollers, texts and the carousel as a player would, and
 * checks where things come to rest and what their captions say. A test opens a page, drags or
 * clicks on a tile by its path, lets time run and then reads the label nearest to a point. Several
 * tests also save a frame of the end state.
 */
#include "gallery_pages.h"
#include "platform/ui/text/input_field.h"
#include "widgets/texts/link_text.h"

using namespace engine;

namespace {

/// The pages of lists, scrollers and texts.
class GalleryLists : public GalleryPages {
protected:
    /// Drags from the middle of a tile's view, rests so that nothing glides, lets go and waits.
    void Pull(const std::string& tile, Vector2 offset) {
        const Vector2 start = CenterOf(Tile(tile + "/View"));
        Press(start);
        MoveTo(start + offset, 10);
        RunFor(0.7F);
        Release();
        RunFor(1.2F);
    }

    /// The label that is nearest to the middle of a tile's view, or to that offset from it.
    std::string LabelIn(const std::string& tile, Vector2 offset = {}) {
        const Vector2 point = CenterOf(Tile(tile + "/View")) + offset;
        const auto distance = [&](const Ref<Text>& label) {
            return (CenterOf(label->gameObject()) - point).Magnitude();
        };
        const auto labels = Tile(tile + "/View").GetComponentsInChildren<Text>();
        // The minimum of an empty range is undefined, so a view without labels answers with an
        // empty text first.
        return labels.empty() ? "" : std::ranges::min(labels, {}, distance)->GetText();
    }

    void ClickLink(const std::string& tile) {
        const auto text = Tile(tile + "/Line").GetComponent<LinkText>();
        // A link's boxes are in the text's local space, so the middle goes to world space and then
        // through the canvas's camera to the screen. It takes the first link and the last of its
        // boxes; at(0) throws when the text has no link.
        const Vector3 middle = text->transform().TransformPoint(Vector3(text->GetLinks().at(0).boxes.back().Center()));
        Click(RectUtility::WorldToScreenPoint(text->GetCanvas()->GetEventCamera(), middle));
    }
};

TEST_F(GalleryLists, EveryListFollowsTheFinger) {
    Open("Lists");
    // A positive y drags upwards, which brings later entries into view.
    Pull("Grid", {0, 400});
    EXPECT_EQ(LabelIn("Grid"), "23");

    Pull("Groups", {0, 150});
    // Looks 80 above the middle, where the group's heading is expected instead of an entry.
    EXPECT_EQ(LabelIn("Groups", {0, 80}), "- Weapons");
    Pull("Ranks", {0, 460});
    EXPECT_EQ(LabelIn("Ranks"), "Rank 13");

    Pull("Diary", {0, -150});
    Pull("Diary", {0, -60});
    // Asks the list's own data through Lua for its length, where the other lists are judged by a
    // label.
    EXPECT_EQ(Eval(R"(page:Get("Tiles/Diary/View", UIDiffSizeWarpContent).lstData.Count)").AsInt(), 10);

    EXPECT_EQ(LabelIn("Row"), "2");
    Pull("Row", {-300, 0});
    EXPECT_EQ(LabelIn("Row"), "6");

    // Only the direction is checked: the number in the middle must grow. Without a label, stoi
    // would throw on the empty text.
    const int before = std::stoi(LabelIn("Ring"));
    Pull("Ring", {60, -70});
    EXPECT_GT(std::stoi(LabelIn("Ring")), before);
    SaveFrame(Graphics::Capture(), "GalleryListsDragged");
}

TEST_F(GalleryLists, TheGridIsCutIntoItsColumnsAndRows) {
    Open("Lists");
    EXPECT_EQ(RectTransform::Of(Tile("Columns/Cells/GalleryCell11")).GetRect().Size(), Vector2(75, 50));
    // 150 is two cells of 75 to the right and -150 is three cells of 50 down, so the cells touch
    // without gaps.
    EXPECT_THAT(CenterOf(Tile("Columns/Cells/GalleryCell11")) - CenterOf(Tile("Columns/Cells/GalleryCell0")),
                IsNear(150, -150));
}

TEST_F(GalleryLists, ScrollersComeToRestOnAnItem) {
    Open("Scrollers");
    Pull("Loop", {-60, 0});
    EXPECT_EQ(CaptionOf("Loop"), "A loop, at 3");
    EXPECT_EQ(LabelIn("Loop"), "3");

    Pull("Pages", {-170, 0});
    // The drag leaves the page somewhere on its way; the scroller itself must bring the cell to
    // the middle, within one pixel.
    EXPECT_NEAR(CenterOf(Tile("Pages/View/Content/GalleryCell1")).x, CenterOf(Tile("Pages/View")).x, 1);

    Pull("Snap", {0, 130});
    EXPECT_EQ(CaptionOf("Snap"), "Snapped to level 4");

    Click(Tile("Arrows/View/On"));
    // Gives the scroller time to move on before the arrow back is looked for.
    RunFor(1);
    EXPECT_TRUE(Tile("Arrows/View/Back").IsActiveSelf());
    SaveFrame(Graphics::Capture(), "GalleryScrollersDragged");
}

TEST_F(GalleryLists, APlayedCardLeavesTheHandAndTheRestCloseUp) {
    Open("Scrollers");
    // Measures anew at each call, so positions that must be compared across a change are stored
    // first.
    const auto xOf = [&](const char* card) { return CenterOf(Tile(std::string("Hand/Row/") + card)).x; };
    const float step = xOf("Card2") - xOf("Card1");
    EXPECT_NEAR(step, 44, 0.01);
    // Kept from before the card is played: Card3 must later stand exactly here.
    const float second = xOf("Card2");
    Press(CenterOf(Tile("Hand/Row/Card2")) + Vector2(-10, 0));  // beside the third card, which lies on top
    EXPECT_TRUE(Tile("Hand/Row/Card2/Lift").IsActiveSelf());
    Release();
    EXPECT_FALSE(Tile("Hand/Row/Card2").IsActiveSelf());
    RunFor(0.2F);
    // The hidden card's place closes up, so Card3 moves one step of 44 to the left.
    EXPECT_NEAR(xOf("Card3"), second, 0.01);
    SaveFrame(Graphics::Capture(), "GalleryScrollersPlayed");
    Click(Tile("Hand/Deal"));
    RunFor(0.2F);
    // Dealing puts the second card back, and Card3 returns to its old place one step further
    // right.
    EXPECT_NEAR(xOf("Card3"), second + step, 0.01);
}

TEST_F(GalleryLists, TheStripSpringsBackAndItsChipFitsWhatItSays) {
    Open("Scrollers");
    GameObject& strip = Tile("Strip/Track/Bar");
    const Vector2 start = CenterOf(strip);
    Press(start);
    MoveTo(start + Vector2(70, 0), 5);
    // Adds 30 upwards to a drag already 70 to the right; the strip must ignore that part.
    MoveTo(start + Vector2(70, 30), 2);
    EXPECT_NEAR(CenterOf(strip).y, start.y, 0.01) << "it moves only sideways";
    Release();
    Step();
    EXPECT_THAT(CenterOf(strip), IsWithin(start, 0.01F));
    const auto label = Tile("Strip/Chip/Label").GetComponent<Text>();
    // The chip keeps the sideways distance of the finished drag, though the strip itself has
    // sprung back.
    EXPECT_EQ(label->GetText(), "70 to the right");
    // The chip's width is the text's preferred width with 24 and 26 added, so it changes with what
    // the label says.
    EXPECT_NEAR(RectTransform::Of(Tile("Strip/Chip")).GetSizeDelta().x, 24 + label->GetPreferredWidth() + 26, 0.01);
    SaveFrame(Graphics::Capture(), "GalleryScrollersStrip");
}

TEST_F(GalleryLists, TheCarouselIsSwipedAndTappedInTheScene) {
    Open("Carousel");
    // The carousel's objects are looked up by name in the whole scene, not as tiles.
    const auto hint = GameObject::Find("Hint/Caption")->GetComponent<Text>();
    Drag({500, 400}, {800, 400});
    RunFor(1);
    // Read after the swipe has settled, since the gem is clicked where it stands now. The click
    // needs screen coordinates, so the main camera projects the position and the depth is dropped.
    const Vector3 front = GameObject::Find("Amethyst")->transform().GetPosition();
    Click(Camera::Main()->WorldToScreenPoint(front).XY());
    EXPECT_EQ(hint->GetText(), "You chose the Amethyst");

    RunFor(0.5F);  // taps and clicks share one debounce
    Click(*GameObject::Find("Tabs/Texts"));
    RunFor(1);
    // Changing to another tab must take the carousel's objects out of the scene.
    EXPECT_FALSE(GameObject::Find("Amethyst"));
}

TEST_F(GalleryLists, TypedTextIsFilteredAndShownWithItsEmoji) {
    Open("Texts");
    Click(CenterOf(Tile("Entry/Field")) + Vector2(100, -30));
    InputFeed::Text("<b>!");
    Step();
    Click(Tile("Entry/Emoji/[sad]"));
    // The field drops the angle brackets and keeps the b and the exclamation mark; the emoji
    // button adds its code as plain text.
    EXPECT_EQ(Tile("Entry/Field").GetComponent<InputField>()->GetText(), "Hello[ok]你好b![sad]");

    const Vector2 key = CenterOf(Tile("Entry/Emoji/[ok]"));
    const Color32 face = Graphics::Capture().At(key.x, key.y);
    // Red far above blue means a yellow face was drawn at the middle of the key. The channels
    // widen to int, so the difference cannot wrap around.
    EXPECT_GT(face.r - face.b, 150);

    ClickLink("Chat");
    EXPECT_EQ(CaptionOf("Chat"), "You chose: Ranger");
    ClickLink("Links");
    EXPECT_EQ(CaptionOf("Links"), "You chose: shop");
    RunFor(4);
    SaveFrame(Graphics::Capture(), "GalleryTextsTyped");
}

TEST_F(GalleryLists, ADimmedLineDimsItsColouredNameAndTheClockSitsOnAPlate) {
    Open("Texts");
    // The last two digits, a0, are the alpha, 160 of 255: the name's colour tag must carry the
    // dimming itself.
    EXPECT_THAT(Tile("Chat/Line").GetComponent<Text>()->GetText(), testing::HasSubstr("<color=#5a9bffa0>"));
    SaveFrame(Graphics::Capture(), "GalleryTextsDimmed");

    const auto time = Tile("Timer/Plate/Time").GetComponent<Text>();
    // The plate is 40 wider than the time it shows, so it follows the text's width while its
    // height stays at 80.
    EXPECT_EQ(RectTransform::Of(Tile("Timer/Plate")).GetSizeDelta(), Vector2(time->GetPreferredWidth() + 40, 80));
}

}  // namespace
