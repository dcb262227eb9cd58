/*
 * Two script interfaces to tweening, Tweens and Tweening.Kit, are run on one object to show that
 * they share an engine, and bad targets and a closed Lua state are tried as well.
 */
#include "support/script/script_test.h"

namespace {

using TweenBinding = ScriptTest;

TEST_F(TweenBinding, BothFacesDriveOneEngine) {
    RunLua(R"(
        go = GameObject.New("Marker")
        notes = ""
        Tweens.Position(go, Vector3.New(2, 0, 0), Vector3.New(4, 0, 0), 1, 0.5, function() notes = notes .. "a" end)
        Tweens.Scale(go, Vector3.New(1, 1, 1), Vector3.New(3, 3, 3), 2)
    )");
    // The 60 steps make one second. The move waits 0.5 s and is then half way from 2 to 4, and the
    // scale is half way through its 2 s.
    Step(60);
    RunLua(R"(
        check(go.transform.position.x, 3)
        check(go.transform.localScale.x, 2)
        local Kit = Tweening.Kit
        local move = Kit.To.Position(go.transform, Vector3.New(-1, 0, 0), 0.1):SetEase(Kit.Ease.BackOut)
        move:OnCompleted(function(tween) notes = notes .. (tween == move and "b" or "?") end)
        Kit.TweenChain.New()
            :Append(Kit.IntTween.New(0, 7, 0.2, function(value) count = value end))
            :Append(Kit.ActionTask.New(0.5, function() notes = notes .. "c" end))
    )");
    // "b" comes after 0.1 s, "a" after the 0.5 s that the first move has left, and "c" after 0.2 +
    // 0.5 s. The newer move keeps the position, so x ends at -1 and not 4, yet the older one's
    // callback still comes.
    RunFor(1);
    RunLua(R"(check(go.transform.position.x, -1) check(count, 7) check(notes, "bac"))");
}

TEST_F(TweenBinding, RefusesBadTargetsAndOutlivesItsScripts) {
    EXPECT_THAT(ErrorOf("Tweens.Alpha(GameObject.New('Bare'), 0, 1, 1)"), testing::HasSubstr("Bare has no Graphic"));
    EXPECT_NE(ErrorOf("Tweening.Kit.To.Position(nil, Vector3.New(0, 0, 0), 1)"), "");
    EXPECT_NE(ErrorOf("Tweening.Kit.ActionTask.New(0 / 0, print)"), "");

    // Both callbacks are Lua's error function, and the tween would end after 0.1 s, so running on
    // for 0.2 s shows that the engine copes with callbacks whose Lua state is closed.
    RunLua("Tweening.Kit.FloatTween.New(0, 1, 0.1, error):OnCompleted(error)");
    CloseLua();
    RunFor(0.2);
}

}  // namespace
