/*
 * Steers the stage menu of the running client by taps and by Lua calls, with stub stages that note
 * each entry and exit.
 */
#include "core/panels/panel_checks.h"

using SampleStages = ClientPanelTest;

TEST_F(SampleStages, TheMenuSwitchesStagesOneAtATime) {
    RunLuaRoutine(R"(
        Stages.Names = {"Meadow", "Cave", "Harbour"}
        for _, name in ipairs(Stages.Names) do
            package.loaded["Stages." .. name] = {
                Enter = function() WaitForSeconds(0.2) note'enter'(name) end,
                Leave = function() WaitForSeconds(0.2) note'leave'(name) end}
        end
        Stages.Begin()
        Stages.Wait())");
    Tap("UI_Menu_Panel/Open");
    SaveScreen("Menu");
    Tap("UI_Menu_Panel/List/Cave");
    // Cave is left for Harbour directly: the second Go overrides the first before Meadow is
    // entered.
    RunLuaRoutine("Stages.Go('Meadow')  Stages.Go('Harbour')  Stages.Wait()  Stages.End()  Stages.Wait()");
    EXPECT_EQ(TakeNotes(), "enter(Meadow) leave(Meadow) enter(Cave) leave(Cave) enter(Harbour) leave(Harbour)");
    EXPECT_FALSE(At("UI_Menu_Panel"));
}
