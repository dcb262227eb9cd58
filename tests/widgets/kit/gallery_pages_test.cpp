/*
 * Checks the gallery's widgets through finger gestures on screen and Lua snippets that reach into
 * the open page. Each test opens its page first and finds widgets by their path below the Tiles
 * node. What a Lua callback saw is kept in a Lua global and compared by a later check call, so the
 * gesture has to run between the two RunLua calls.
 */
#include "gallery_pages.h"

#include "core/ui/tools/ui_tools.h"
#include "platform/render/particles/particle_system.h"
#include "platform/ui/controls/dropdown.h"
#include "platform/ui/controls/scroll_rect.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/rect/rect_transform.h"
#include "widgets/atlas/ui_runtime_atlas.h"
#include "widgets/pointer/ui_joystick_ctrl.h"
#include "widgets/texts/ui_image_text.h"

using namespace engine;

namespace {

TEST_F(GalleryPages, IconsComeFromTheHookedAtlasAndAHitOutlastsAnEarlierLoad) {
    Open("Shapes");
    const auto atlas = UITools::HookAtlas.As<UIRuntimeAtlas>();
    const Ref<Image> icon = Tile("Icons/Icon1").GetComponent<Image>();
    const Ref<Sprite> packed = icon->GetSprite();
    ASSERT_TRUE(packed);
    EXPECT_EQ(packed->GetTexture(), atlas->Atlas()->MainTexture());

    // The first request asks for another sprite, the second for the one shown at the start. After
    // a second in which the first could load, the icon must still hold the second's sprite.
    RunLua(R"(local icon = page:Get("Tiles/Icons/Icon1", UI.Image)
              UITools.SetImageSpriteWithCallback(icon, 1, 2, function() end)
              UITools.SetImageSprite(icon, 1, 1))");
    RunFor(1);
    EXPECT_EQ(icon->GetSprite(), packed);
}

TEST_F(GalleryPages, ParticlesAreScaledAndCutOffAtTheirWindow) {
    Open("Shapes");
    const auto sparks = Tile("Effect").GetComponentInChildren<ParticleSystem>();
    EXPECT_EQ(sparks->transform().GetLocalScale().x, 1.5F);
    EXPECT_EQ(sparks->GetMaterial()->GetInt("_StencilComp"), 3);

    const Bitmap frame = Graphics::Capture();
    const Vector2 center = CenterOf(Tile("Effect/Window"));
    // Counts pixels with red above 100 in a strip 120 wide and 30 high that starts `bottom` pixels
    // above the window's centre; each comparison adds 0 or 1. countLit(20) looks at rows 20 to 49,
    // where sparks must show, and countLit(58) at rows 58 to 87, where the cut-off must leave
    // none.
    const auto countLit = [&](int bottom) {
        int lit = 0;
        for (int y = bottom; y < bottom + 30; ++y) {
            for (int x = -60; x < 60; ++x) lit += frame.At(center.x + x, center.y + y).r > 100;
        }
        return lit;
    };
    EXPECT_GT(countLit(20), 20);
    EXPECT_EQ(countLit(58), 0);

    sparks->transform().GetParent()->gameObject().SetActive(false);
    EXPECT_EQ(sparks->transform().GetLocalScale().x, 1);
}

TEST_F(GalleryPages, ACardScrollsItsListOrIsLiftedAndDropped) {
    Open("Dragging");
    GameObject& card = Tile("Hand/List/Viewport/Content/Ripple");
    RunLua(R"(local card = page:Get("Tiles/Hand/List/Viewport/Content/Ripple", DragHandCard)
              card.DropParam = 7
              card.DragEndFun = function(drag, drop)
                  ended = drag .. drop .. page:Get("Tiles/Table/Caption", UI.Text).text
              end)");
    const Vector2 start = CenterOf(card);
    Drag(start, start + Vector2(0, 60), 3);
    RunFor(2);
    EXPECT_GT(CenterOf(card).y, start.y + 10);
    EXPECT_EQ(CaptionOf("Table"), "Drop it here");

    Tile("Hand/List").GetComponent<ScrollRect>()->SetNormalizedPosition(1, 1);
    Step();
    Press(CenterOf(card));
    // Going sideways first is what lifts the card out of the list, where the upward drag above
    // scrolled it.
    MoveTo(CenterOf(card) + Vector2(60, 0), 3);
    MoveTo(CenterOf(Tile("Table")), 5);
    EXPECT_TRUE(Tile("Table/Glow").IsActiveSelf());
    MoveTo(CenterOf(Tile("Pictures")), 3);
    EXPECT_FALSE(Tile("Table/Glow").IsActiveSelf()) << "the glow goes with the card";
    MoveTo(CenterOf(Tile("Table")), 3);
    EXPECT_TRUE(Tile("Table/Glow").IsActiveSelf());
    Release();
    EXPECT_FALSE(Tile("Table/Glow").IsActiveSelf());
    // The callback joins its drag argument 2, the DropParam 7 and the table's caption. The caption
    // already reads as played, so the table has to change its text before DragEndFun runs.
    RunLua(R"(check(ended, "27Ripple is played"))");
}

TEST_F(GalleryPages, APictureIsDroppedInItsFrameAndTheWindowStaysInItsTile) {
    Open("Dragging");
    Press(CenterOf(Tile("Pictures/From")));
    MoveTo(CenterOf(Tile("Pictures/To")), 5);
    SaveFrame(Graphics::Capture(), "GalleryDraggingPicture");
    Release();
    EXPECT_EQ(Tile("Pictures/To").GetComponent<Image>()->GetShownSprite(),
              Tile("Pictures/From").GetComponent<Image>()->GetSprite());

    RectTransform& window = RectTransform::Of(Tile("Window/Window"));
    const Vector2 bar = CenterOf(Tile("Window/Window/Bar"));
    Drag(bar, bar + Vector2(30, -40), 4);
    EXPECT_THAT(CenterOf(Tile("Window/Window/Bar")), IsWithin(bar + Vector2(30, -40), 0.5F));
    // The bar has moved, so its centre is read again for the next press. That drag asks for 400
    // left and 400 up, more than the tile has room for.
    const Vector2 moved = CenterOf(Tile("Window/Window/Bar"));
    Drag(moved, moved + Vector2(-400, 400), 4);
    EXPECT_THAT(window.GetLocalPosition().XY(), IsNear(-60, 80)) << "held at the tile's top left corner";
}

TEST_F(GalleryPages, AClickPassesThroughGlassOnceEvenWithGlassOnTheGlass) {
    Open("Dragging");
    Make(R"({"layer": "UI", "RectTransform": {}, "Image": {"raycastTarget": false}, "EventPass": {}})",
         Tile("Pass/Glass").transform());
    // IsPassedEvent is copied inside the handler because it holds true while the click is being
    // passed on; after the click it must be false again.
    RunLua(R"(page:BindClick("Tiles/Pass/Below", function() passed = UITools.IsPassedEvent end))");
    Click(Tile("Pass/Glass"));
    RunLua("check(passed, true) check(UITools.IsPassedEvent, false)");
}

TEST_F(GalleryPages, ShortAndLongPressesAreToldApart) {
    Open("Dragging");
    // The limit for a long press lies between these two times. The second round also shows that
    // the first caption is replaced.
    for (const auto& [seconds, caption] : {std::pair(0.5, "A tap"), std::pair(1.5, "A long press")}) {
        Press(CenterOf(Tile("Hold/Key")));
        RunFor(seconds);
        Release();
        EXPECT_EQ(CaptionOf("Hold"), caption);
    }
}

TEST_F(GalleryPages, ACarriedTokenReportsTheCollidersItPasses) {
    Open("Dragging");
    RunLua(R"(local token = page:Get("Tiles/Token/Token", UIDragCtrl)
              token.SweepLayer = LayerMask.GetMask("Character")
              swept = ""
              token.OnSweepObject = function(_, object) swept = swept .. (object and object.name or "none") .. " " end)");
    // The boxes stand at the world points behind these screen positions, so the token's path
    // crosses them. Their names come from x: 200 gives Box200.
    const Vector2 stops[] = {{200, 200}, {500, 600}};
    for (const Vector2 stop : stops) {
        const auto box = Make(R"({"layer": "Character", "BoxCollider": {"size": [0.2, 0.2, 0.2]}})");
        box->SetName(Format("Box{0}", stop.x));
        box->transform().SetPosition(Camera::Main()->ScreenToWorldPoint({stop.x, stop.y, 5}));
    }
    Press(CenterOf(Tile("Token/Token")));
    // The first stop has no box and reports nothing, as nothing was swept before it. Box200 then
    // gives way to Box500 without a none between them, and leaving for empty space reports nil,
    // noted as none.
    for (const Vector2 stop : {Vector2(1000, 100), stops[0], stops[1], Vector2(1000, 100)}) MoveTo(stop);
    Release();
    RunLua(R"(check(swept, "Box200 Box500 none "))");
}

TEST_F(GalleryPages, TheJoystickReportsWhileAFingerRestsAndIdlesWhenDisabled) {
    Open("Dragging");
    const auto stick = Tile("Stick").GetComponent<UI_Joystick_Ctrl>();
    const Vector2 base = CenterOf(Tile("Stick/Base"));
    Press(base);
    MoveTo(base + Vector2(40, 0), 4);
    EXPECT_THAT(stick->Direction(), IsNear(1, 0, 0));
    EXPECT_NEAR(stick->Power(), 50, 0.1);

    int reports = 0;
    // Set after the move, so the count starts with the finger at rest: five steps without motion
    // must still give five reports.
    stick->OnJoystickMoveFunc = [&](Vector3, float) { ++reports; };
    Step(5);
    EXPECT_EQ(reports, 5);
    // The finger is still down here, so the zero direction comes from the disabling and not from a
    // release.
    stick->SetEnabled(false);
    EXPECT_EQ(stick->Direction(), Vector3::Zero());
}

TEST_F(GalleryPages, AFollowingJoystickIsPulledAlongBeyondItsRadius) {
    Open("Dragging");
    const auto stick = Make(R"({"layer": "UI", "RectTransform": {},
        "UI_Joystick_Ctrl": {"Image_Bg": "./Base", "Image_Fg": "./Base/Knob"},
        "children": [{"name": "Base", "Image": {}, "children": [{"name": "Knob", "Image": {}}]}]})",
                            Tile("Stick").transform());
    GameObject& base = stick->transform().Find("Base")->gameObject();
    Press({100, 100});
    MoveTo({130, 100}, 2);
    // Taken after the press and first move, so that a shift they cause stays out of the sum. The
    // finger then goes 120 to the right of this centre and the base follows by 40, which leaves 80
    // between them.
    const Vector2 start = CenterOf(base);
    MoveTo(start + Vector2(120, 0));
    EXPECT_THAT(CenterOf(base), IsWithin(start + Vector2(40, 0), 0.1F));
}

TEST_F(GalleryPages, TheDropDownOffersTheScriptsOptionsAndReportsAChoice) {
    Open("Notices");
    Click(Tile("Choice/Options"));
    Step();
    SaveFrame(Graphics::Capture(), "GalleryNoticesChoice");
    // Items count from 0: Easy, Normal, Hard. Item 2 is therefore Hard, and SetValue(1) further
    // down puts Normal in the caption.
    Click(Tile("Choice/Options/List/Viewport/Content/Item 2"));
    EXPECT_EQ(CaptionOf("Choice"), "Hard");
    RunLua(R"(local choice = page:Get("Tiles/Choice/Options", DropDownHelper)
              check(choice:GetDropDownValue(), 2)
              choice:SetValue(1)
              choice:AddOption("Daring", true, false)
              choice:AddOption("Reckless", false, true))");
    EXPECT_EQ(CaptionOf("Choice"), "Normal");
    std::string options;
    for (const DropdownOption& option : Tile("Choice/Options").GetComponent<Dropdown>()->GetOptions()) {
        options += option.text + " ";
    }
    EXPECT_EQ(options, "Easy Normal Hard Daring Reckless ") << "a second list joins the first";
}

TEST_F(GalleryPages, ABadgeFollowsItsButtonsStateAndAFrameMarksItsItem) {
    Open("Notices");
    const Ref<Image> badge = Tile("Badge/Key/Badge").GetComponent<Image>();
    const Ref<Sprite> own = badge->GetSprite();
    Press(CenterOf(Tile("Badge/Key")));
    EXPECT_EQ(badge->GetShownSprite()->GetName(), "check");
    Release();
    EXPECT_EQ(badge->GetShownSprite()->GetName(), "dot") << "it stays selected";
    // Disabling takes the selection away as well, so enabling again brings back the badge's own
    // sprite and not the dot.
    Tile("Badge/Key").GetComponent<Selectable>()->SetInteractable(false);
    EXPECT_EQ(badge->GetShownSprite()->GetName(), "cross");
    Tile("Badge/Key").GetComponent<Selectable>()->SetInteractable(true);
    EXPECT_EQ(badge->GetShownSprite(), own);

    Transform& frame = Tile("Slot/Frame").transform();
    EXPECT_EQ(frame.GetChild(0).GetName(), "Panel");
    EXPECT_EQ(frame.GetChild(1).GetName(), "Gem");
    EXPECT_FALSE(frame.Find("mark")->gameObject().IsActiveSelf());
    Click(Tile("Slot/Choose"));
    SaveFrame(Graphics::Capture(), "GalleryNoticesChosen");
    EXPECT_TRUE(frame.Find("mark")->gameObject().IsActiveSelf());
    Click(Tile("Slot/Drop"));
    EXPECT_FALSE(frame.Find("mark")->gameObject().IsActiveSelf());
}

TEST_F(GalleryPages, AMessageHidesAfterItsClipAndTabsSwapTheirPages) {
    Open("Notices");
    // Set before the click that starts the message, so its one ending is counted. The item is
    // still up a second after the click and gone a second later.
    RunLua(R"(ends = 0
              page:Get("Tiles/Message/Item", UI_MessageInfo_Update):SetCompleteFunc(function() ends = ends + 1 end))");
    Click(Tile("Message"));
    RunFor(1);
    EXPECT_TRUE(Tile("Message/Item").IsActiveSelf());
    RunFor(1);
    EXPECT_FALSE(Tile("Message/Item").IsActiveSelf());
    RunLua("check(ends, 1)");

    Click(Tile("Tabs/Bar/Pets"));
    EXPECT_TRUE(Tile("Tabs/PetsPage").IsActiveSelf());
    EXPECT_FALSE(Tile("Tabs/BagPage").IsActiveSelf());
}

TEST_F(GalleryPages, TheDigitsOfTheByteCountTakeTheirWidthsWhenTheirSpritesArrive) {
    Open("Texts");  // the page counts its opening text at once, before any digit's sprite has loaded
    float right = 0;
    int digits = 0;
    for (const Transform* digit : Tile("Digits/Number").transform().Children()) {
        // Digits that are inactive or have their image disabled take no part in the row, so they
        // count for neither the number nor the width.
        if (!digit->gameObject().IsActiveSelf() || !digit->GetComponent<Image>()->IsEnabled()) continue;
        const Rect rect = RectTransform::Of(digit->gameObject()).GetRect();
        EXPECT_GT(rect.width, 0) << "digit " << digits;
        right += rect.width;
        ++digits;
    }
    EXPECT_EQ(digits, 2);
    EXPECT_FLOAT_EQ(RectTransform::Of(Tile("Digits/Number")).GetRect().width, right);
}

TEST_F(GalleryPages, ADigitRowRefusesAPatternThatHoldsTheRow) {
    Open("Texts");
    GameObject& row = Tile("Digits/Number");
    UIImageText& number = *row.GetComponent<UIImageText>();
    // The pattern to copy is the row's own image, so a copy would take the row's children along.
    // The refusal has to leave no copy behind, which the unchanged child count shows.
    number.RawImg = row.GetOrAddComponent<Image>();
    const size_t children = row.transform().GetChildCount();
    EXPECT_THROW(number.SetValue("123456"), Error) << "each copy would hold all the copies before it";
    EXPECT_EQ(row.transform().GetChildCount(), children);
}

}  // namespace
