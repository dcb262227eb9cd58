/*
 * Plays a dialogue stage and the bench scene by taps on the running client and saves pictures on
 * the way. Both tests lean on Await, which runs frames until an object can be found by its path,
 * so most steps follow the state of the game instead of a fixed time.
 */
#include "platform/scene/scene_manager.h"
#include "platform/ui/text/text.h"
#include "support/client/client_test.h"
#include "support/render/render_test.h"
#include "support/ui/with_finger.h"

using namespace engine;

namespace {

constexpr Vector2 kAnywhere{600, 400};

class SampleStory : public WithFinger<ClientTest> {
protected:
    Ref<GameObject> Await(std::string_view path) {
        EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(GameObject::Find(path)); })) << path;
        return GameObject::Find(path);
    }
};

TEST_F(SampleStory, IsPlayedThroughByTaps) {
    RunLuaRoutine("Stages.Go('Dialogue') Stages.Wait()");
    for (int line = 1; line <= 5; ++line) {
        RunFor(0.2);
        Await("Box/Line");
        if (line == 1) RunFor(1);
        if (line != 3) Click(kAnywhere);
        Await("Box/More");
        if (line == 1) SaveFrame(Graphics::Capture(), "Story_Dialogue");
        Click(kAnywhere);
    }

    Await("Arrow/Hint");
    RunFor(0.5);  // clicks that follow too closely are dropped
    SaveFrame(Graphics::Capture(), "Story_Frame");
    Click(*Await("Take"));
    RunFor(0.3);
    SaveFrame(Graphics::Capture(), "Story_Gift");
    Await("Arrow/Hint");
    RunFor(1.5);
    SaveFrame(Graphics::Capture(), "Story_Spotlight");
    EXPECT_EQ(Await("Purse/Amount")->GetComponent<Text>()->GetText(), "50");
    Click(kAnywhere);

    Click(*Await("Again"));
    Await("Box/Line");
    // The last Yield() lets one more frame pass after the stage has ended, before the box is
    // looked for.
    RunLuaRoutine("Stages.End() Stages.Wait() Yield()");
    EXPECT_FALSE(GameObject::Find("Box/Line"));
    RunLua("check(LuaHelper.GetDialogueMgr().StageId, 0)");
}

TEST_F(SampleStory, TheBenchShowsItsGuestUntilTheDialogueIsSkipped) {
    Scenes().LoadScene("Demo_Dialogue");
    Await("Box/More");
    SaveFrame(Graphics::Capture(), "Story_Bench");
    EXPECT_TRUE(GameObject::Find("UI_Dialogue_Panel/Guest"));
    Click(*Await("Skip"));
    Step(2);
    EXPECT_FALSE(GameObject::Find("Guest"));
}

}  // namespace
