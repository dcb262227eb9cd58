/*
 * Checks the input field's editing: typing, clipboard, validation, passwords, composition,
 * scrolling and selection. The fixture focuses one field and records its change and end events,
 * and its helpers feed input and step once so that the result can be read directly. The last test
 * does the same through a real window on a virtual display, with keys, clicks and clipboard coming
 * from other processes.
 */
#include "platform/ui/text/input_field.h"

#include "platform/base/scope_exit.h"
#include "platform/input/text_entry.h"
#include "platform/render/screen.h"
#include "platform/ui/text/skin_test.h"
#include "support/render/virtual_display.h"

using namespace engine;
using enum KeyCode;
using testing::ElementsAre;

namespace {

constexpr KeyModifiers kControl{.control = true};
constexpr KeyModifiers kShift{.shift = true};

class InputFieldTest : public SkinTest {
protected:
    InputFieldTest() {
        // These handlers write to members of the fixture, so the field must not outlive them while
        // it can still raise events.
        field->ValueChanged.Connect([this](const std::string& text) { changes.push_back(text); });
        field->EditEnded.Connect([this](const std::string& text) { ends.push_back(text); });
        Click(field->gameObject());
    }

    // Shuts down here rather than in a base class, while the vectors that the handlers fill still
    // exist.
    ~InputFieldTest() override { ShutDownEngine(); }

    void Type(std::string_view text) {
        InputFeed::Text(text);
        Step();
    }
    void Key(KeyCode key, KeyModifiers modifiers = {}) {
        InputFeed::PressAndRelease(key, modifiers);
        Step();
    }
    // What is drawn, which differs from GetText() for passwords, compositions and scrolled text.
    const std::string& Shown() const { return field->GetTextComponent()->GetText(); }

    Ref<InputField> field = Add<InputField>("input_field");
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

TEST_F(InputFieldTest, TakesTypedAndPastedTextByWholeCharacters) {
    Type("a😀");
    Clipboard::SetText("ที่\r\n好");
    Key(V, kControl);
    // Typing raises one change per character, while a paste raises a single one. The line break is
    // dropped because the field has one line.
    EXPECT_THAT(changes, ElementsAre("a", "a😀", "a😀ที่好"));
    EXPECT_FALSE(field->GetPlaceholder()->IsEnabled());

    Key(LeftArrow);
    // The Thai syllable is three code points but one step of the caret, so it is selected and cut
    // whole. Backspace then removes the emoji whole as well.
    Key(LeftArrow, kShift);
    Key(X, kControl);
    EXPECT_EQ(Clipboard::GetText(), "ที่");
    Key(Backspace);
    EXPECT_EQ(Shown(), "a好");
    Key(Delete);
    EXPECT_EQ(field->GetText(), "a");
}

TEST_F(InputFieldTest, ReturnKeepsEscapeRestoresAndATapElsewhereEnds) {
    Type("one");
    Key(Return);
    EXPECT_FALSE(TextEntry::IsActive());
    // Return has ended the edit, so this text must go nowhere; the next Return starts a new edit.
    Type("lost");

    Key(Return);
    Type("two");
    Key(Escape);

    RunFor(1);  // so that it is no double click
    Click(field->gameObject());
    Type("!");
    Click(Vector2(5, 5));
    // Return ends with "one", Escape discards "two" and ends with the restored "one", and the tap
    // outside ends with "one!".
    EXPECT_THAT(ends, ElementsAre("one", "one", "one!"));
}

TEST_F(InputFieldTest, KeepsToItsRules) {
    struct Case {
        CharacterValidation validation;
        int limit;
        const char* typed;
        const char* kept;
    };
    // A limit of 0 means no limit. Integer keeps just the leading minus, and Decimal just the
    // first point. The limit counts UTF-16 units: the emoji needs two, which would make 4, so it
    // is left out whole instead of being split.
    const Case cases[] = {
        {CharacterValidation::Integer, 0, "-1-2.x3", "-123"},
        {CharacterValidation::Decimal, 0, "1.2.3", "1.23"},
        {CharacterValidation::Alphanumeric, 3, "a 好b1c", "ab1"},
        {CharacterValidation::None, 3, "ab😀", "ab"},
    };
    for (const Case& entry : cases) {
        field->SetText("");
        field->characterValidation = entry.validation;
        field->SetCharacterLimit(entry.limit);
        Type(entry.typed);
        EXPECT_EQ(field->GetText(), entry.kept);
    }
    // The text is still "ab" under a limit of 3, so "c" would fit and read-only alone keeps it
    // out.
    field->readOnly = true;
    Type("c");
    Key(Backspace);
    EXPECT_EQ(field->GetText(), "ab");
}

TEST_F(InputFieldTest, APasswordIsNeitherShownNorCopied) {
    field->SetInputType(InputType::Password);
    Type("key");
    Key(A, kControl);
    Key(C, kControl);
    EXPECT_EQ(Shown(), "•••");
    EXPECT_EQ(Clipboard::GetText(), "");
}

TEST_F(InputFieldTest, ShowsACompositionUntilItIsCommitted) {
    Type("<>");
    Key(LeftArrow);
    InputFeed::Composition("ni");
    Step();
    EXPECT_EQ(Shown(), "<ni>");
    EXPECT_EQ(field->GetText(), "<>");
    // The caret stood at 1 and moves behind the two letters of the composition, although these are
    // not yet part of the text.
    EXPECT_EQ(field->GetCaretPosition(), 3);
    Type("你");
    EXPECT_EQ(Shown(), "<你>");
}

TEST_F(InputFieldTest, ScrollsToTheCaretAndSelectsByDragging) {
    Type("start " + std::string(60, 'm') + " end");
    // The label holds just the part of the text that fits, so scrolling can be read from its
    // string.
    EXPECT_THAT(Shown(), testing::EndsWith("m end"));
    EXPECT_LE(field->GetTextComponent()->GetPreferredWidth(),
              field->GetTextComponent()->rectTransform().GetRect().width);
    Key(Home);
    EXPECT_THAT(Shown(), testing::StartsWith("start m"));

    const Ref<Text> label = field->GetTextComponent();
    // Gives the screen position of the caret before a character. Indices count within the shown
    // part, which starts at 0 after Home.
    const auto placeOf = [&](int unit) {
        return CenterOf(label->gameObject()) + Vector2(label->GetGenerator().GetCharacters()[unit].caret.x, 0);
    };
    // Keeps the press from counting as a double click with the one before it.
    RunFor(1);
    InputFeed::FingerDown(placeOf(1));
    InputFeed::FingerMove(placeOf(4));
    Step(2);
    EXPECT_EQ(field->GetSelectedText(), "tar");
}

TEST_F(InputFieldTest, MovesBetweenLinesAndScrollsThem) {
    field->SetLineType(LineType::MultiLineNewline);
    field->rectTransform().SetSizeDelta({320, 80});
    Type("11\n22");
    Key(Return);
    Type("3");
    // The field is two lines high, so the third line pushes the first out of view.
    EXPECT_EQ(Shown(), "22\n3");
    Key(UpArrow);
    Key(UpArrow);
    // The text is "11\n22\n3" with the caret at 7; each step up keeps the column, going to 4 and
    // then to 1.
    EXPECT_EQ(field->GetCaretPosition(), 1);
    EXPECT_EQ(Shown(), "11\n22");
}

TEST_F(InputFieldTest, AListenerMayRewriteTheTextOrDestroyTheField) {
    field->ValueChanged.Connect([&](const std::string& text) {
        if (text == "ab") field->SetText("");
        if (text == "c") DestroyImmediate(field->gameObject());
    });
    Type("abcd");
    // The fixture's handler was connected first, so "ab" is recorded before the rewrite raises its
    // own change. After "c" the field is gone and "d" raises nothing.
    EXPECT_THAT(changes, ElementsAre("a", "ab", "", "c"));
    EXPECT_FALSE(TextEntry::IsActive());
}

using InputFieldInAWindow = SkinTest;

TEST_F(InputFieldInAWindow, TakesARealClickKeysAndClipboard) {
    const VirtualDisplay display;
    // Declared after the display and so run before it goes away, which closes the window while its
    // display still exists.
    const ScopeExit closeWindow([this] { ShutDownEngine(); });
    Screen::OpenWindow("Typing", {400, 300});
    // At 400 by 300 a unit is 0.4 pixels, so 250 units up is 100 pixels above the middle. That is
    // the point 200, 50 from the top left, where the clicks go.
    const auto field = Add<InputField>("input_field", {0, 250});
    const auto becomes = [&](std::string_view text) {
        return RunUntilInRealTime([&] { return field->GetText() == text; });
    };

    // With the window at the display's origin, display and window coordinates are the same.
    ASSERT_EQ(std::system("xdotool search --name Typing windowmove 0 0 windowfocus --sync"), 0);
    // SDL takes a click that comes with the focus for the one that gave it, so click until one counts.
    ASSERT_TRUE(
        RunUntilInRealTime([&] { return field->IsFocused() || std::system("xdotool mousemove 200 50 click 1") != 0; }));
    ASSERT_EQ(std::system("xdotool type 'Hi there' && xdotool key BackSpace"), 0);
    EXPECT_TRUE(becomes("Hi ther")) << field->GetText();

    ASSERT_EQ(std::system("printf '你好😀' | xclip -selection clipboard >/dev/null 2>&1"), 0);
    // The clipboard belongs to another process, so its content has to arrive before it can be
    // pasted.
    ASSERT_TRUE(RunUntilInRealTime([] { return Clipboard::GetText() == "你好😀"; }));
    ASSERT_EQ(std::system("xdotool key ctrl+a ctrl+v"), 0);
    EXPECT_TRUE(becomes("你好😀")) << field->GetText();
}

}  // namespace
