/*
 * Drives the dialogue manager from Lua and compares the order of its callbacks with an expected
 * line of notes. The fixture's script installs a noting controller, which keeps started actions by
 * step index. Tests play a stage, fire events through those actions and then check notes, stage id
 * and action count.
 */
#include "support/client/client_test.h"

using namespace engine;

namespace {

/// A `GL_DialogueCtrl` that notes its calls. `once[note]` runs inside that call, the first time.
constexpr const char* kNotingScript = R"(
    _G.notes, _G.actions, _G.once = {}, {}, {}
    _G.manager = LuaHelper.GetDialogueMgr()
    _G.PAIRS, _G.SINGLES = 9001, 9002  -- 101, 102, 201, 102; and 1, 2, 3
    _G.DESTROY, _G.NEXT_STEP, _G.CLOSE, _G.NEXT_STAGE = 0, 1, 2, 3
    local function note(text)
        table.insert(notes, text)
        local reaction = once[text]
        once[text] = nil
        if reaction then reaction() end
    end
    _G.GL_DialogueCtrl = {
        OnStartCallBack = function(action)
            actions[action:GetStepInfo().step_index] = action
            note("+" .. action:GetStepInfo().step_index)
        end,
        OnEndCallBack = function(_, index) note("-" .. index) end,
        OnCloseUICallBack = function() note("close") end,
    }
    function _G.fire(index, ...) actions[index]:DialogueFireEvent(...) end
    function _G.play(id) manager:PlayStage(id) end)";

class Dialogue : public ClientTest {
protected:
    // A reaction leaves `once` before it runs, so the same note raised inside it can't start it
    // again. Actions with the same step index share one place in `actions`, where the later one
    // stays.
    Dialogue() { RunLua(kNotingScript); }

    void ExpectNotes(std::string_view notes) { RunLua(Format("check(table.concat(notes, ' '), '{0}')", notes)); }
};

TEST_F(Dialogue, EventsMoveThroughStepsAndStagesAlsoFromInsideCallbacks) {
    // In the first case 101 and 201 run side by side. NEXT_STEP on 101 ends both and starts 102
    // twice; the next one finds no step left, so "close" comes and the stage id is 0. DESTROY
    // writes no minus note, and 102 starts only when both actions are gone.
    const struct {
        const char* script;
        const char* notes;
        int stageAfter;
    } cases[] = {
        {"play(PAIRS) fire(101, NEXT_STEP) fire(102, NEXT_STEP)", "+101 +201 -101 -201 +102 +102 close -102 -102", 0},
        {"play(PAIRS) fire(201, DESTROY) fire(101, DESTROY)", "+101 +201 +102 +102", 9001},
        {"play(SINGLES) fire(1, NEXT_STEP, 3) fire(3, DESTROY)", "+1 -1 +3 close", 0},
        {"play(SINGLES) fire(1, NEXT_STEP, -1) check(manager:GetCurStepActionCount(), 0)", "+1 -1", 9002},
        {"play(SINGLES) fire(1, CLOSE, PAIRS)", "+1 -1 close +101 +201", 9001},
        {"play(SINGLES) fire(1, NEXT_STAGE, PAIRS)", "+1 -1 +2 -2 close +101 +201", 9001},
        {"play(SINGLES) fire(1, NEXT_STEP, 3) fire(3, NEXT_STAGE)", "+1 -1 +3 close -3 close", 0},
        {"play(PAIRS) fire(101, NEXT_STEP, 1) check(manager:GetCurStepActionCount(), 2)",
         "+101 +201 -101 -201 +101 +201", 9001},
        {"play(SINGLES) manager:ClearStage() fire(1, NEXT_STEP) fire(2, CLOSE)", "+1 -1 +2 -2 close", 0},
        {"once['+101'] = function() fire(101, DESTROY) end play(PAIRS)", "+101 +201", 9001},
        {"once['+101'] = function() fire(101, NEXT_STEP) end play(PAIRS)", "+101 -101 -201 +102 +102", 9001},
        {"once['+1'] = function() fire(1, CLOSE, PAIRS) end play(SINGLES)", "+1 -1 +101 +201", 9001},
        {"once['-101'] = function() play(SINGLES) end play(PAIRS) fire(101, NEXT_STEP)", "+101 +201 -101 -201 close +1",
         9002},
        {"once['-1'] = function() play(PAIRS) end play(SINGLES) fire(1, CLOSE)", "+1 -1 close +101 +201", 9001},
    };
    for (const auto& [script, notes, stageAfter] : cases) {
        SCOPED_TRACE(script);
        // The reset comes before the new table, so notes it raises for the previous case are
        // dropped.
        RunLua("manager:OnReset() _G.notes = {}");
        RunLua(script);
        ExpectNotes(notes);
        RunLua(Format("check(manager.StageId, {0})", stageAfter));
    }
    RunLua("manager:OnReset()");
    Step();
    EXPECT_EQ(GameObject::Find("DialogueActionRoot")->transform().GetChildCount(), 0);
}

TEST_F(Dialogue, DelayedCallsDieWithTheirAction) {
    // With three arguments the first is a delay in seconds. The step changes at 0.5 s, which ends
    // action 1 and with it the two calls due at 1 s; the one due at 0.2 s has run by then.
    RunLua(R"(play(SINGLES)
        fire(1, 0.5, NEXT_STEP, 0)
        fire(1, 1, CLOSE, 0)
        actions[1]:DelayCallLuaFunction(0.2, function() table.insert(notes, "soon") end)
        actions[1]:DelayCallLuaFunction(1, function() table.insert(notes, "late") end))");
    RunFor(2);
    ExpectNotes("+1 soon -1 +2");
}

TEST_F(Dialogue, AnUnknownStageIsLoggedAndStaysEmpty) {
    // The count is -1 before a stage was asked for and 0 after an unknown one. The two events give
    // one range error between them.
    RunLua("manager:FireEvent(5, 0) check(manager:GetCurStepActionCount(), -1)");
    RunLua("play(77) check(manager:GetCurStepActionCount(), 0) manager:FireEvent(5, 0)");
    EXPECT_EQ(log.TakeErrors("LoadDialogueCofig Error, _iIndex : 77"), 1);
    EXPECT_EQ(log.TakeErrors("[Dialogue]Stage event out of range!"), 1);
}

}  // namespace
