/*
 * Checks two timed components: a text that is written out character by character, and a reward
 * that is held, flies along a curve and shines. Both fixtures build their object from a
 * description and put it in a Lua global. The tests then let time run and look at text, position
 * and visible parts, and count the finishing callbacks, which must come once for a play.
 */
#include "support/script/script_test.h"

using namespace engine;

namespace {

class Typewriter : public ScriptTest {
protected:
    Typewriter() {
        Make(R"({"name": "Line", "TextPic": {"text": ">"}, "DramaWordPlay": {}})");
        RunLua(R"(_G.label = GameObject.Find("Line"):GetComponent(typeof(UI.Text))
            _G.drama = label:GetComponent(typeof(DramaWordPlay))
            _G.ends = 0
            drama.onPlayFinishedLua = function() _G.ends = ends + 1 end)");
    }
};

TEST_F(Typewriter, AppendsChineseAndAnEmojiIntact) {
    // At 10 characters a second two are out after 0.25 s. The emoji takes several code units but
    // must appear as one character. The end is reported later than the last character: not yet at
    // 0.75 s, but by 1.05 s.
    RunLuaRoutine(R"(drama:PlayDrama("你好😀", 10)
        WaitForSeconds(0.25) check(label.text, ">你好")
        WaitForSeconds(0.5) check(label.text, ">你好😀") check(ends, 0)
        WaitForSeconds(0.3) check(ends, 1))");
}

TEST_F(Typewriter, EndsOnceAfterALongFrameOrShowAllText) {
    // At this speed all three characters fall due within one frame.
    RunLua("drama:PlayDrama('abc', 1000)");
    RunFor(0.3);
    RunLua("check(label.text, '>abc') drama:ShowAllText()");
    RunFor(1);
    // ShowAllText leaves "slowly" alone in the label, without the text that stood there, and a
    // second call must not report another end.
    RunLua("check(ends, 1) drama:PlayDrama('slowly', 1) drama:ShowAllText() drama:ShowAllText()");
    RunFor(3);
    RunLua("check(label.text, 'slowly') check(ends, 2)");
}

class FlyingReward : public ScriptTest {
protected:
    bool Shows(std::string_view stage) { return reward->transform().Find(stage)->gameObject().IsActiveInHierarchy(); }
    void Play() { RunLua("reward:GetComponent(typeof(EffectPlayer)):PlayEffect(0, 0, 0, 1, 0.5)"); }
    // The reward is made by its field initializer, so it exists by the time SetUp hands it to Lua.
    void SetUp() override { SetGlobal("reward", reward); }

    static constexpr Vector3 kOrigin{1, 0, 0};
    Ref<GameObject> reward = Make(R"({"position": [1, 0, 0], "active": false, "NormalItemEffect": {},
        "EffectPlayer": {"holdEffect": "./Hold", "moveEffect": "./Move", "highlightEffect": "./Shine",
                         "intervalTrans": "./Bend", "toTrans": "./Goal"},
        "children": [{"name": "Hold"}, {"name": "Move"}, {"name": "Shine"}, {"name": "Image_Icon"},
                     {"name": "Bend", "position": [10, 8, 0]}, {"name": "Goal", "position": [20, 0, 0]}]})");
};

TEST_F(FlyingReward, HoldsFliesThroughTwentyPointsAndShines) {
    Play();
    RunFor(0.4);
    EXPECT_TRUE(Shows("Hold") && Shows("Image_Icon") && !Shows("Move"));

    std::set<int> pointsPassed;
    ASSERT_TRUE(RunUntil(
        [&] {
            const Vector3 at = reward->transform().GetPosition() - kOrigin;
            const float t = at.x / 20;
            // A quadratic curve from the origin through the bend (10, 8) to the goal (20, 0) has x
            // = 20t and y = 2t(1 - t) * 8. At x = 10, t is 0.5 and y is 4.
            const bool isOnCurve = std::abs(at.y - 16 * t * (1 - t)) < 0.001F;
            // The set holds rounded x values, so a point seen in several frames counts once. The
            // start at x = 0 is left out, which makes 1 to 20 the twenty points.
            if (isOnCurve && at.x > 0) pointsPassed.insert(std::lround(at.x));
            return Shows("Shine");
        },
        1.5));
    EXPECT_EQ(pointsPassed.size(), 20);
    RunFor(0.6);
    EXPECT_FALSE(reward->IsActiveSelf());
    EXPECT_EQ(reward->transform().GetPosition(), kOrigin);
}

TEST_F(FlyingReward, HiddenInFlightItReturnsAndTellsTheScriptOnce) {
    RunLua(R"(_G.told = {}
        reward:GetComponent(typeof(NormalItemEffect)):Setup(7, function(id) table.insert(told, id) end))");
    Play();
    RunFor(1);
    reward->SetActive(false);
    RunFor(2);
    EXPECT_EQ(reward->transform().GetPosition(), kOrigin);
    // Asks for the part's own flag, as the hidden parent would make it inactive in the hierarchy
    // anyway.
    EXPECT_FALSE(reward->transform().Find("Shine")->gameObject().IsActiveSelf());
    // Destroying the reward after it was hidden must not tell the script a second time.
    DestroyImmediate(reward);
    RunLua("check(table.concat(told, ' '), '7')");
}

}  // namespace
