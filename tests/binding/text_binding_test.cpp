/*
 * Text input and text layout are tested through scripts. Events are fed in from C++, a Step lets
 * the engine take them up, and a Lua chunk checks the result; names shared between chunks are
 * therefore globals.
 */
#include "platform/assets/resources.h"
#include "platform/input/input_feed.h"
#include "platform/scene/instantiate.h"
#include "support/script/script_test.h"

using namespace engine;

namespace {

using TextBinding = ScriptTest;

TEST_F(TextBinding, ScriptsReadInputAndFilterWhatIsTyped) {
    const auto canvas = Make(R"({"RectTransform": {}, "Canvas": {}, "EventSystem": {}})");
    Instantiate(*Resources::Load<GameObject>("skin/input_field"), canvas->transform())->SetName("Name");
    // The validator returns 0 to drop a character, so typing "ax好" leaves "a好".
    RunLua(R"(
        field = GameObject.Find("Name"):GetComponent(typeof(UI.InputField))
        field.onValidateInput = function(text, index, unit) return unit == string.byte("x") and 0 or unit end
        field.onEndEdit:AddListener(function(text) entered = text end)
        field:ActivateInputField()
    )");
    InputFeed::Text("ax好");
    InputFeed::KeyDown(KeyCode::Return);
    Step();
    // The finger is fed before the key is checked, but no Step has run in between, so Return still
    // counts as pressed in the current frame. The touch is read only after the next Step, in its
    // first phase.
    InputFeed::FingerDown({3, 4});
    RunLua("check(Input.GetKeyDown(KeyCode.Return), true)");
    Step();
    RunLua(R"(
        check(entered, "a好")
        check(field.textComponent.text, "a好")
        check(Input.GetTouch(0).position.y, 4)
        check(Input.touches[0].phase, TouchPhase.Began)
    )");
}

TEST_F(TextBinding, AbsurdSettingsStillLayOut) {
    Make(R"({"name": "Label", "RectTransform": {}, "Canvas": {}, "Text": {"text": "a <size=9999>b"}})");
    // The label is not rebuilt between rounds, so settings pile up: the maximum size of -1 is laid
    // out with bestFit already on. A width that came out as NaN would also fail the comparison.
    for (const char* setting : {"fontSize = -5", "fontSize = 2^31 - 1", "alignment = -77", "lineSpacing = -1e38",
                                "verticalOverflow = 9", "bestFit = true", "bestFitMaxSize = -1", "font = nil"}) {
        RunLua(Format("label = GameObject.Find('Label'):GetComponent(typeof(UI.Text)) label.{0}", setting));
        Step();
        EXPECT_EQ(Eval("label.preferredWidth > 0").AsBool(), true) << setting;
    }
}

}  // namespace
