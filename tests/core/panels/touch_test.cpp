/*
 * Checks which taps and drags of the running client reach the callbacks that Lua registers by
 * name, and which reach receivers registered in C++.
 */
#include "core/framework/app_facade.h"
#include "core/input/input_manager.h"
#include "core/lua/lua_manager.h"
#include "core/panels/panel_checks.h"

using namespace engine;
using namespace OrvoFramework;

using TouchInput = ClientPanelTest;

namespace {

constexpr Vector2 kMiddle(667, 375);

// Pan movements are left out, so a drag counts once, when it completes, however many moves it
// takes.
struct Receiver final : InputManager::IInputReceiver {
    void OnGestureTap(TapRecognizer&) override { heard += "tap "; }
    void OnGesturePan(PanRecognizer&) override {}
    void OnGesturePanComplete(PanRecognizer&) override { heard += "pan "; }

    std::string heard;
};

}  // namespace

TEST_F(TouchInput, ANamedTapReportsTheColliderUnlessItIsOverTheUI) {
    SetGlobal("eye", Make(R"({"position": [0, 500, -10], "Camera": {}})"));
    Make(R"({"name": "Wall", "position": [0, 500, 0], "BoxCollider": {"size": [100, 100, 1]}})");
    RunLua("GesturesForLua.AddClick('pick', note'tap')");
    Click(kMiddle);
    EXPECT_EQ(TakeNotes(), "") << "there is no camera yet";

    RunLua("GesturesForLua.SetMainCamera(eye)");
    EXPECT_THAT(ErrorOf("GesturesForLua.AddClick('pick', note'second')"), testing::HasSubstr("pick"));
    Click(kMiddle);
    Tap(kA);
    RunLua("GesturesForLua.RemoveClick('pick')");
    Click(kMiddle);
    // The one note is from the click after the camera was set. The tap on A lands on the UI, and
    // the last click follows the removal.
    EXPECT_EQ(TakeNotes(), "tap(Wall)");
}

TEST_F(TouchInput, NamedTapsEndWithTheLuaMachine) {
    RunLua("GesturesForLua.AddClick('pick', print)");
    LuaManager::GetInst()->InitStart();
    // A name still registered would give an error here, as the second 'pick' does in the test
    // above.
    EXPECT_EQ(ErrorOf("GesturesForLua.AddClick('pick', print)"), "");
}

TEST_F(TouchInput, ReceiversHearTheEnabledRecognisersAfterAReset) {
    const auto input = AppFacade::Instance().GetManager<InputManager>(ManagerName::UserInput);
    const auto tapAndPan = [&] {
        Click(kMiddle);
        Drag(kMiddle, kMiddle + Vector2(500, 0));
    };
    Receiver receiver;
    input->AddReceiver(receiver);
    tapAndPan();
    input->SetEnableTap(false);
    input->ResetInputManager();
    tapAndPan();
    input->RemoveReceiver(receiver);
    tapAndPan();
    // The first round gives "tap pan ", the second only "pan " because taps are disabled, and the
    // third nothing because the receiver is gone.
    EXPECT_EQ(receiver.heard, "tap pan pan ");
}
