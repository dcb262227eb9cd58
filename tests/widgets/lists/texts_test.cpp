/*
 * Chat input fields and rich text widgets are built from JSON on a canvas, changed through Lua,
 * acted on with simulated keys and clicks, and then read back as text, sizes, mesh corners or
 * noted events. The input tests start from one focused field, which the fixture's constructor
 * prepares, while the rich text tests each show their own widget. Both fixtures share the current
 * widget, known as root in C++ and as widget in Lua, and each Show replaces it. Input and layout
 * are processed by frames, so most checks come after a Step or RunFor.
 */
#include "platform/input/text_entry.h"
#include "platform/render/textures/sprite.h"
#include "platform/scene/method_call.h"
#include "support/client/client_test.h"
#include "widget_test.h"
#include "widgets/texts/emoji_text.h"
#include "widgets/texts/text_pic.h"

using namespace engine;

namespace {

// Holds a focused single-line field with the caret recorder and the character limit on the same
// object, so that every test can send keys at once.
class ChatInputTest : public WidgetTest<ClientTest> {
protected:
    ChatInputTest() {
        Show(R"({"RectTransform": {"size": [400, 50]}, "Image": {}, "ReInputField": {"textComponent": "./Text"},
            "CaretPosRecorder": {}, "UICharLimit": {"_input": "."},
            "children": [{"name": "Text", "RectTransform": {"dock": "Fill"}, "Text": {}}]})",
             "OrvoEngine.UI.InputField");
        // The filter calls this Lua function, which here drops each '#'. The extra parentheses cut
        // gsub's two results down to the text, without the count.
        RunLua("Str = { DeleteInvalidChar = function(text) return (text:gsub('#', '')) end }");
        Step();
        // The click gives the field the focus; keys sent afterwards go to it.
        Click(kMiddle);
    }

    // Runs one frame after the key, so a caller can read the result straight away.
    void Key(KeyCode key, KeyModifiers modifiers = {}) {
        InputFeed::PressAndRelease(key, modifiers);
        Step();
    }

    std::string Typed() { return Eval("widget.text").AsString(); }
};

TEST_F(ChatInputTest, KeysTakeTokensAndPairsWhole) {
    // Each row is the text, the caret before the key, the key, and what must be left. Carets count
    // UTF-16 units, so the one after "a😀" is 3. With the caret at 4, "ab[xy]cd" loses the whole
    // token although the caret is inside it, whereas "ab[wxyz]" at 5 loses just the x, since four
    // letters in brackets are no token here.
    const std::tuple<const char*, int, KeyCode, const char*> cases[] = {
        {"ab[xy]", 6, KeyCode::Backspace, "ab"},
        {"ab[xy]cd", 4, KeyCode::Backspace, "abcd"},
        {"ab[wxyz]", 5, KeyCode::Backspace, "ab[wyz]"},
        {"ab]", 3, KeyCode::Backspace, "ab"},
        {"a😀", 3, KeyCode::Backspace, "a"},
        {"a[xy]b", 1, KeyCode::Delete, "ab"},
        {"a😀b", 1, KeyCode::Delete, "ab"},
        {"abc", 3, KeyCode::Delete, "abc"},
    };
    for (const auto& [text, caret, key, left] : cases) {
        RunLua(Format("widget.text = '{0}' widget.caretPosition = {1}", text, caret));
        Key(key);
        EXPECT_EQ(Typed(), left) << text;
    }
    // Builds on the last row, which left "abc" with the caret at its end; a field that still took
    // keys would now hold "ab".
    RunLua("widget.readOnly = true");
    Key(KeyCode::Backspace);
    EXPECT_EQ(Typed(), "abc");
}

TEST_F(ChatInputTest, UpAndDownKeepTheColumnAcrossLinesAndStopAtTheEnds) {
    // Gives the selection as anchor-focus. Two equal numbers mean a bare caret with nothing
    // selected.
    const auto press = [&](KeyCode key, bool shift = false) {
        Key(key, {.shift = shift});
        return Format("{0}-{1}", Eval("widget.selectionAnchorPosition").AsInt(),
                      Eval("widget.selectionFocusPosition").AsInt());
    };
    RunLua("widget.text = 'aaaa' widget.caretPosition = 2");
    EXPECT_EQ(press(KeyCode::UpArrow), "0-0") << "a single line goes to its start";
    EXPECT_EQ(press(KeyCode::DownArrow), "4-4");

    Show(R"({"RectTransform": {"size": [400, 200]}, "Image": {},
        "ReInputField": {"textComponent": "./Text", "lineType": "MultiLineNewline"},
        "children": [{"name": "Text", "RectTransform": {"dock": "Fill"}, "Text": {}}]})",
         "OrvoEngine.UI.InputField");
    Step();
    // Show has replaced the focused field, so the new one needs its own click before it gets keys.
    Click(kMiddle);
    // The lines start at 0, 5 and 10, which makes 7 the third place, column 2, of the middle line.
    RunLua("widget.text = 'aaaa\\naaaa\\naaaa' widget.caretPosition = 7");
    Step();
    // From 7, Up keeps column 2 and lands on 2. A further Up has no line to go to and moves to the
    // start, 0, which also resets the column, so Down gives 5 and 10. Down on the last line goes
    // to the end of the text, 14.
    const std::pair<KeyCode, const char*> steps[] = {{KeyCode::UpArrow, "2-2"},
                                                     {KeyCode::UpArrow, "0-0"},
                                                     {KeyCode::DownArrow, "5-5"},
                                                     {KeyCode::DownArrow, "10-10"},
                                                     {KeyCode::DownArrow, "14-14"}};
    for (const auto& [key, positions] : steps) EXPECT_EQ(press(key), positions);
    RunLua("widget.caretPosition = 12");
    Step();
    // The anchor stays at 12, column 2 of the last line, and only the focus moves up to 7.
    EXPECT_EQ(press(KeyCode::UpArrow, true), "12-7") << "with shift the selection grows";
    // Starting from the focus at 7, Down would give 12; starting from the lower end, 12, it is
    // already on the last line and runs to 14.
    EXPECT_EQ(press(KeyCode::DownArrow), "14-14") << "without, it collapses to its lower end and goes on from there";
}

TEST_F(ChatInputTest, TypingIsFilteredKeptOnEscapeAndCutToTheLimit) {
    // Text still being composed is not part of the value: "nihao" must not turn up in what is read
    // below.
    InputFeed::Composition("nihao");
    Step();
    InputFeed::Text("你好#");
    Clipboard::SetText("a#😀b");
    // The typed text and the paste are both handled by the frame that Key runs, in that order, and
    // both lose their '#'.
    Key(KeyCode::V, {.control = true});
    EXPECT_EQ(Typed(), "你好a😀b");
    RunLua("root:GetComponent(typeof(UICharLimit)).CharLimit = 4");
    Key(KeyCode::Escape);
    // The emoji takes two units, so keeping it would make five against a limit of 4. It is dropped
    // whole instead of being split, which leaves three.
    EXPECT_EQ(Typed(), "你好a");
}

TEST_F(ChatInputTest, RecorderKeepsTheCaretOutOfTokensAndInsertsThere) {
    RunLua("recorder = root:GetComponent(typeof(CaretPosRecorder)) widget.text = '[xy]b'");
    // The token fills 0 to 4. A caret placed at 1 is nearer its start and rests at 0; one placed
    // in the middle, at 2, rests behind it at 4.
    for (const auto& [placed, rests] : {std::pair(1, 0), std::pair(2, 4)}) {
        RunLua(Format("widget.caretPosition = {0}", placed));
        Step();
        EXPECT_EQ(Eval("recorder.caretPosition").AsInt(), rests);
    }
    // Uses the caret recorded last, 4. In "[xy]b" that is just before the b; "a" is shorter than
    // 4, so the insertion goes to its end.
    RunLua(R"(
        check(recorder:GetEmojiString("[xy]b", "[ok]"), "[xy][ok]b")
        check(recorder:GetEmojiString("a", "[ok]"), "a[ok]"))");
}

class RichTextTest : public WidgetTest<ClientTest> {
protected:
    // A unit is one quad of the text mesh with four corners in a row, so corner 1 of unit 2 is
    // vertex 9. The root must carry a Text whose mesh already holds that unit.
    Vector3 Vertex(int unit, int corner) {
        return root->GetComponent<Text>()->GetMesh().GetVertex(4 * unit + corner).position;
    }

    // Corners 0 and 2 lie opposite each other, so their mean is the middle of the quad. Mesh
    // positions are relative to the widget, which sits at kMiddle.
    void ClickUnit(int unit) { Click(kMiddle + ((Vertex(unit, 0) + Vertex(unit, 2)) / 2).XY()); }
};

TEST_F(RichTextTest, TextPicShowsItsLatestIconAndReportsBothLinesOfALink) {
    Show(R"({"RectTransform": {"size": [120, 200]}, "TextPic": {"fontSize": 30}})", "TextPic");
    // Both texts are set before any frame runs, so the icon of the first must not win over that of
    // the second.
    RunLua(R"(
        widget.text = "<quad name=Ring size=40 width=1 />"
        widget.text = "<quad name=Spark size=40 width=1 />"
        widget.onHrefClick:AddListener(function(name) note("event", name) end)
        function widget.luaFunction(name) note("function", name) end)");
    RunFor(0.5);
    const Ref<Image> icon = At("Image").GetComponent<Image>();
    EXPECT_EQ(icon->GetSprite()->GetName(), "Spark");
    EXPECT_EQ(At("Image").GetSizeDelta(), Vector2(40, 40));

    RunLua("widget.text = '<a href=shop>Come along</a> x'");
    Step();
    // The reference is taken while the icon shows. Once the text has no quad, the same image is
    // switched off.
    EXPECT_FALSE(icon->IsEnabled());
    // At size 30 the link is wider than the 120 units of the box and wraps, so it needs one click
    // area per line.
    EXPECT_EQ(root->GetComponent<TextPic>()->GetLinks().at(0).boxes.size(), 2);
    // Tags take no units but spaces do: 1 is the o of "Come", 7 the o of "along" on the next line,
    // and 11 the x behind the link, which must note nothing.
    for (const int unit : {1, 7, 11}) ClickUnit(unit);
    EXPECT_EQ(Notes(), "event:shop function:shop event:shop function:shop");
}

TEST_F(RichTextTest, HelpersFitFadeFrameAndCount) {
    Show(R"({"SizeDepency": {"depency": "./Framed", "padding": [20, 0], "size_max": [200, 0]}, "children": [
        {"name": "Framed", "Text": {"fontSize": 30, "text": "a text that is far too long for its frame"}},
        {"name": "Shrunk", "RectTransform": {"size": [300, 36]}, "ShrinkText": {"text": "Hi", "bestFit": true}},
        {"name": "Faded", "Text": {"text": "<color=#FF8800>a</color><color=#ff880011>b</color>"},
         "TextAlphaAdapter": {}},
        {"name": "Clock", "Text": {}, "UITimer": {"LeftTime": 125, "AutoStart": true}}]})");
    Step();
    const auto textAt = [this](const char* path) { return At(path).GetComponent<Text>(); };
    // The text wants more than the 200 allowed, so the width stops there, and the 20 of padding
    // leave 180 for the text itself.
    EXPECT_EQ(RectTransform::Of(*root).GetSizeDelta(), Vector2(200, 100));
    EXPECT_EQ(At("Framed").GetSizeDelta().x, 180);
    EXPECT_EQ(textAt("Shrunk")->GetGenerator().GetFontSize(), 30);
    // One frame has already been taken from the 125 seconds, and the rest is shown in whole
    // seconds rounded down, hence 4 and not 5.
    EXPECT_EQ(textAt("Clock")->GetText(), "02 : 04");
    // A colour of six digits gets an alpha added and one of eight has its own replaced, here 11 by
    // ff; the case of the other digits is kept.
    EXPECT_EQ(textAt("Faded")->GetText(), "<color=#FF8800ff>a</color><color=#ff8800ff>b</color>")
        << "a text from before the start is brought in step";
    textAt("Faded")->SetColor(Color::White().WithAlpha(0.5F));
    // Half of 255 is 127.5, which is cut to 127, or 7f. No frame runs in between, so the change of
    // colour itself must update the text.
    EXPECT_EQ(textAt("Faded")->GetText(), "<color=#FF88007f>a</color><color=#ff88007f>b</color>");
}

TEST_F(RichTextTest, AClickedLinkIsLoggedWhileTheLoggerIsEnabled) {
    Show(R"({"RectTransform": {"size": [120, 200]}, "TextPic": {"fontSize": 30}})", "TextPic");
    root->AddComponent(*ComponentType::Find("testHref"));
    RunLua("widget.text = '<a href=shop>Come along</a> x'");
    Step();
    ClickUnit(1);
    EXPECT_EQ(log.Count("点击了 shop"), 1);
    // Disabling has to take the click listener off again. If it stayed, enabling would add a
    // second one and the next click would bring the count to 3.
    root->SetActive(false);
    root->SetActive(true);
    ClickUnit(1);
    EXPECT_EQ(log.Count("点击了 shop"), 2) << "enabled again, it logs each click once";
}

TEST_F(RichTextTest, BackgroundsFollowTheSizesOfWhatTheyHold) {
    Show(R"({"children": [
        {"name": "Single", "ResetWidth": {"m_Offset": 10, "m_High": 30},
         "children": [{"name": "Text", "RectTransform": {"size": [100, 20]}, "Text": {"text": "Hello"}}]},
        {"name": "Multi", "ResetWidth": {"m_Offset": 10, "m_High": 44, "m_IsMutil": true},
         "children": [{"name": "Text", "RectTransform": {"size": [100, 20]}, "Text": {"text": "Hello"}}]},
        {"name": "Summed", "PreferredAutoSize": {"FindImage": true, "FindText": true, "ApplyWidth": true,
            "DefaultSize": [7, 9], "Offset": [10, 10]}, "Image": {},
         "children": [{"name": "Icon", "RectTransform": {"size": [40, 30]}, "Image": {}},
            {"name": "Hidden", "active": false, "RectTransform": {"size": [500, 500]}, "Image": {}},
            {"name": "Text", "Text": {"text": "Hello"}}]},
        {"name": "First", "PreferredAutoSize": {"ApplyWidth": true, "ApplyHeight": true},
         "children": [{"name": "Box", "RectTransform": {"size": [64, 48]}}, {"name": "Other", "RectTransform": {}}]}]})");
    Step();
    const Ref<Text> hello = At("Single/Text").GetComponent<Text>();
    // Takes the rect of the text, 100 by 20, and adds 10 and 30.
    EXPECT_EQ(At("Single").GetSizeDelta(), Vector2(110, 50));
    // With m_IsMutil the width comes from the text's preferred width instead of its rect, and
    // m_High is the whole height.
    EXPECT_EQ(At("Multi").GetSizeDelta(), Vector2(hello->GetPreferredWidth() + 10, 44));
    // Widths of the active image and the text add up with the offset of 10. Height is not applied,
    // so it is the default 9 plus 10.
    EXPECT_EQ(At("Summed").GetSizeDelta(), Vector2(40 + hello->GetPreferredWidth() + 10, 19))
        << "an inactive image counts for nothing, and the height is the default";
    // The size is that of the first child alone.
    EXPECT_EQ(At("First").GetSizeDelta(), Vector2(64, 48));

    At("Single/Text").SetSizeDelta({150, 40});
    At("First/Box").SetSizeDelta({10, 10});
    Step();
    EXPECT_EQ(At("Single").GetSizeDelta(), Vector2(160, 70)) << "followed every frame";
    EXPECT_EQ(At("First").GetSizeDelta(), Vector2(64, 48)) << "measured only when enabled";
    // Invoked by name on the object, this measures again, which the resized box had not caused by
    // itself.
    MethodCall{&At("First").gameObject(), "ForceUpdate"}.Invoke();
    EXPECT_EQ(At("First").GetSizeDelta(), Vector2(10, 10));
}

TEST_F(RichTextTest, AMarqueeBringsItsLinesInTurnAndSendsTheOldOneAway) {
    Show(R"({"UIAutoScrollText": {"chatText": "./Line", "content": "./Lines", "bornPoint": "./Below",
            "gonePoint": "./Above", "tempText": ["one", "two", "three"]},
        "children": [{"name": "Line", "active": false, "Text": {}}, {"name": "Lines"},
            {"name": "Below", "position": [0, -1, 0]}, {"name": "Above", "position": [0, 1, 0]}]})");
    // Lists each line now under Lines with its local height, so a line that failed to leave would
    // show up as a second entry.
    const auto lines = [&] {
        std::string shown;
        for (const Transform* line : At("Lines").Children()) {
            shown += Format("{0}@{1} ", line->GetComponent<Text>()->GetText(), line->GetLocalPosition().y);
        }
        return shown;
    };
    // A new line comes every 3 seconds, the first at 3. The checks at 2.9, 4.5, 7.5, 10.5 and 13.5
    // fall before the first or while a line rests, and the last one sees the list start over with
    // "one".
    RunFor(2.9);
    EXPECT_EQ(lines(), "");
    RunFor(0.6);
    // At 3.5 seconds the first line is still on its way. Aiming at a world position fixed at its
    // start would leave it 200 off in local terms.
    root->transform().SetPosition(root->transform().GetPosition() + Vector3(0, 200, 0));  // as a page is laid out
    RunFor(1);
    EXPECT_EQ(lines(), "one@0 ") << "a line rests in its place also when the panel moves while it travels";
    RunFor(1.5);
    for (const char* text : {"two", "three", "one"}) {
        RunFor(1.5);
        EXPECT_EQ(lines(), Format("{0}@0 ", text)) << "a line rests where the template lies; the last has gone";
        RunFor(1.5);
    }
}

TEST_F(RichTextTest, EmojiIsASquareThatClosesItsGapAndLeavesLinksClickable) {
    Show(R"({"RectTransform": {"size": [600, 60]}, "EmojiText": {"fontSize": 30, "IsHandleHref": true}})", "EmojiText");
    // Dereferencing begin() of an empty index is undefined, so the test has to end here in that
    // case.
    ASSERT_FALSE(EmojiConfigUtils::EmojiIndex().empty());
    const std::string token = EmojiConfigUtils::EmojiIndex().begin()->first;
    RunLua(Format("widget.text = 'ab{0}<a href=go>cd</a>' widget.HrefClickAction = note", token));
    Step();
    // Corners 1 and 3 are opposite, so x is the width of the emoji and y its height.
    const Vector3 diagonal = Vertex(2, 1) - Vertex(2, 3);
    EXPECT_NEAR(diagonal.x, diagonal.y, 0.01);
    // The token keeps one unit per character though only its first one draws the emoji: a token of
    // 4 would put the c at unit 6.
    const int label = 2 + static_cast<int>(token.size());
    // The left edge of the c has to follow the right edge of the emoji closely, without room for
    // the token's other characters.
    EXPECT_NEAR(Vertex(label, 0).x, Vertex(2, 1).x, 4);
    // The emoji lies outside the link, so of the two clicks only the one on the label is noted.
    for (const int unit : {2, label}) ClickUnit(unit);
    EXPECT_EQ(Notes(), "go");
}

}  // namespace
