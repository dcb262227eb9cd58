/*
 * Plays finger strokes through the input feed and compares the order in which gesture recognizers
 * report. Watch adds a recognizer to the shared dispatcher and has it append a letter to the
 * notes; Stroke clears the notes, moves one finger frame by frame and returns what was noted. A
 * lower-case letter marks recognition and a capital completion, so one string shows both outcome
 * and order.
 */
#include "platform/base/single.h"
#include "platform/input/gestures/recognizers.h"
#include "platform/input/gestures/ui_probe.h"
#include "platform/input/input_feed.h"
#include "support/engine/engine_test.h"

using namespace engine;

namespace {

constexpr Vector2 kStart(300, 300);
// About 63 units, so a path entry of 2 puts the finger near x = 300 + 126 = 426.
constexpr float kCentimetre = 160 / 2.54F;

class GesturesTest : public EngineTest {
protected:
    /// Notes the letter when the gesture is recognised, and its capital when it is completed.
    template <class Recognizer, class... Args>
    std::shared_ptr<Recognizer> Watch(char letter, Args... args) {
        auto recognizer = std::make_shared<Recognizer>(args...);
        recognizer->Recognized.Connect([this, letter] { notes += letter; });
        recognizer->Completed.Connect([this, letter] { notes += static_cast<char>(std::toupper(letter)); });
        // Letters noted in the same frame follow the order of these calls, and the expected
        // strings depend on it.
        Single<GestureDispatcher>().Add(recognizer);
        return recognizer;
    }

    /// A finger comes down, visits the places (centimetres to the right) in a frame each, rests, and lifts.
    std::string Stroke(const std::vector<float>& path, int restingFrames = 0) {
        notes.clear();
        Vector2 place = kStart;
        InputFeed::FingerDown(place);
        Step();
        for (const float centimetres : path) {
            place.x = kStart.x + centimetres * kCentimetre;
            InputFeed::FingerMove(place);
            Step();
        }
        Step(restingFrames);
        InputFeed::FingerUp(place);
        // The lift is fed in before these frames, which give the recognizers time to see it and
        // complete.
        Step(2);
        return notes;
    }

    std::string notes;
};

TEST_F(GesturesTest, TellsTapPanAndLongPressApart) {
    const auto tap = Watch<TapRecognizer>('t');
    const auto pan = Watch<PanRecognizer>('p');
    const auto press = Watch<LongPressRecognizer>('l');
    EXPECT_EQ(Stroke({}), "t");
    EXPECT_EQ(Stroke({0.3F}, 10), "t");
    EXPECT_EQ(Stroke({0.3F}, 40), "lL");
    EXPECT_EQ(Stroke({2, 0}), "ppP") << "coming back does not make it a tap";
    // The 0.3 step is too short to start a pan, so 1 and 3 give one p each, and the long rest adds
    // neither a p nor a long press. The delta below is therefore 3 - 1 = 2 centimetres, while the
    // start point remains where the finger came down.
    EXPECT_EQ(Stroke({0.3F, 1, 3}, 40), "ppP");
    EXPECT_THAT(pan->GetDelta(), IsNear(2 * kCentimetre, 0));
    EXPECT_THAT(pan->GetEndPoint() - pan->GetStartPoint(), IsNear(3 * kCentimetre, 0));

    pan->MoveIsCheckStationary = true;
    EXPECT_EQ(Stroke({2}, 2), "ppppP");
}

TEST_F(GesturesTest, AreasTakeOnlyTheirOwnTouches) {
    const auto pad = Watch<TouchPadRecognizer>('p', Rect(250, 250, 100, 100));
    const auto elsewhere = Watch<TouchPadRecognizer>('e', Rect(400, 250, 100, 100));
    const auto any = Watch<AnyTouchRecognizer>('a', Rect(400, 250, 100, 100));
    // The finger starts inside the first area and is followed out of it: p, then p and a at x =
    // 426, then p and A at x = 615, then P on lifting. The e stays silent because its touch began
    // outside its area, while the a needs no such start.
    EXPECT_EQ(Stroke({2, 5}), "ppapAP");
}

TEST_F(GesturesTest, RemovalIsSilentAndSwitchingOffCompletes) {
    auto removed = Watch<PanRecognizer>('r');
    // The recognizer is removed while its own signal is firing, and the exchange gives up the
    // test's reference as well. No R may follow.
    removed->Recognized.Connect([&] { Single<GestureDispatcher>().Remove(std::exchange(removed, nullptr)); });
    const auto tap = Watch<TapRecognizer>('t', 0.5F, 5.0F);
    const auto pan = Watch<PanRecognizer>('p');
    pan->Recognized.Connect([] { Single<GestureDispatcher>().SetEnabled(false); });
    EXPECT_EQ(Stroke({1, 2}), "rpP");
    EXPECT_EQ(Stroke({}), "");
}

// Registers itself as the current probe for as long as it lives, so a test holds one at a time and
// leaves no dangling pointer behind. It answers every place with its panel.
struct FullScreenPanel : UiProbe {
    FullScreenPanel() { Current = this; }
    ~FullScreenPanel() { Current = nullptr; }
    std::optional<Hit> FirstHitAt(Vector2) override { return Hit{panel, "Joystick"}; }
    Ref<GameObject> SelectedObject() override { return selected; }

    Ref<GameObject> panel = GameObject::Create();
    Ref<GameObject> selected;
};

TEST_F(GesturesTest, ReportsTheUiItBeganOver) {
    FullScreenPanel ui;
    const auto tap = Watch<TapRecognizer>('t');
    Stroke({});
    EXPECT_EQ(tap->isOnUI_Obj, ui.panel);

    GestureRecognizerBase::AddExcludeUIModuleList("Joystick");
    Stroke({});
    EXPECT_TRUE(tap->isOnUI);
    EXPECT_FALSE(tap->isOnUI_Obj);

    // A selected object is reported even though the module under the finger is still excluded.
    ui.selected = GameObject::Create();
    Stroke({});
    EXPECT_EQ(tap->isOnUI_Obj, ui.selected);
}

}  // namespace
