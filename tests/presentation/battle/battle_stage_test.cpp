/*
 * Drives the battle panel and the battle stage through Lua and clicks, then reads the resulting
 * objects back in C++. The first two tests use the arena lined up by the fixture, or a lone object
 * beside it. The last one drops that arena, enters the stage and plays it through the buttons.
 */
#include "battle_test.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/text.h"
#include "presentation/battle/battle_text_pool_ctrl.h"
#include "support/ui/with_finger.h"

using namespace engine;

namespace {

class BattleStageTest : public WithFinger<BattleTest> {
protected:
    // Gives a null reference when nothing has that path, which the stage test uses to tell which
    // question is on screen.
    static Ref<GameObject> OnPanel(std::string_view path) {
        return GameObject::Find(Format("UI_Battle_Panel/{0}", path));
    }

    void OpenPanel() {
        RunLuaRoutine(R"(
            _G.Hud = require "Panels.Battle"
            Hud:Open(function() end):Wait():Begin(fighters)
            Yield())");
    }
};

TEST_F(BattleStageTest, DamageNumbersStackAndGoBackAfterASecond) {
    OpenPanel();
    RunLua("for _ = 1, 3 do Hud.texts:DisplayTextDamage(-250, fighters[2].bar) end");
    RunFor(0.5);
    Capture("DamageNumbers");

    const auto texts = GameObject::FindObjectsOfType<BattleTextPoolCtrl>();
    ASSERT_EQ(texts.size(), 3U);
    const Vector3 bar = OnPanel("Bars/Bar2")->transform().GetPosition();
    // The index doubles as the place in the stack, so the search has to return the lowest text
    // first: offsets 0, 0.46 and 0.92.
    for (size_t i = 0; i < texts.size(); ++i) {
        std::string shown;
        // The last character of a sprite's name is its digit, so -250 reads as "250" with no image
        // for the sign.
        for (const auto& digit : texts[i]->gameObject().GetComponentsInChildren<Image>())
            shown += digit->GetSprite()->GetName().back();
        EXPECT_EQ(shown, "250");
        EXPECT_THAT(texts[i]->transform().GetPosition(), IsWithin(bar + Vector3(0, 0.46F * i, 0), 0.01));
    }

    RunLua("OrvoBattleEngine.Pause(true)");
    // Together with the 0.5 s above this makes 1.05 s, and the pause must not hold the numbers
    // back.
    RunFor(0.55);
    EXPECT_TRUE(GameObject::FindObjectsOfType<BattleTextPoolCtrl>().empty());
    EXPECT_THAT(ErrorOf("Hud.texts:DisplayText('Nope', 'x', fighters[1].bar, false, false)"),
                testing::HasSubstr("no pool Nope"));
}

TEST_F(BattleStageTest, TheCountdownRunsToZeroAndStays) {
    const auto clock = Make(R"({"Text": {}, "BattleCountDown": {}})");
    SetGlobal("clock", clock);
    RunLua("clock:GetComponent(typeof(BattleCountDown)):SetStartTime(3)");
    Step();
    std::string shown;
    for (int second = 0; second < 5; ++second) {
        shown += clock->GetComponent<Text>()->GetText();
        RunFor(1);
    }
    // Five readings a second apart give 3, 2, 1, 0 and 0 again, so the clock must not pass below
    // zero.
    EXPECT_EQ(shown, "32100");
}

TEST_F(BattleStageTest, APlayerFightsToTheEndAndLeavesInTheMiddleOfTheNextFight) {
    // The fixture's constructor has already loaded the field, so it is unloaded before the stage
    // is entered.
    RunLuaRoutine(R"(
        require("Battle.Field").Unload()
        Stages.Go("Battle")
        Stages.Wait())");
    const auto isAsking = [] { return OnPanel("Choice") || OnPanel("Result"); };
    ASSERT_TRUE(RunUntil(isAsking));
    RunFor(1);
    Capture("Battle");

    while (OnPanel("Choice")) {
        Click(*OnPanel("Choice/Skill2"));
        // One frame lets the answered choice disappear; otherwise the wait below would be
        // satisfied by the old question.
        Step();
        ASSERT_FALSE(OnPanel("Choice"));
        ASSERT_TRUE(RunUntil(isAsking, 30));
    }
    RunFor(2);
    Capture("BattleResult");

    Click(*OnPanel("Result/Again"));
    Step();
    ASSERT_TRUE(RunUntil(isAsking));
    Click(*OnPanel("Choice/Skill3"));
    // Leaves the fight while the skill is still running, so that its time scale, actors and pool
    // have to be cleaned up by the stage's end.
    RunFor(2.4);
    Capture("BattleInferno");
    RunLuaRoutine("Stages.End(); Stages.Wait()");
    RunFor(1);
    EXPECT_EQ(Time::GetTimeScale(), 1);
    EXPECT_TRUE(GameObject::FindObjectsOfType<OrvoActorCtrl>().empty());
    EXPECT_FALSE(GameBase::PoolModule::Instance()->CheckPoolExist("Skill_Inferno"));
}

}  // namespace
