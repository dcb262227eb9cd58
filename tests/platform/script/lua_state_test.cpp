/*
 * Tests what a Lua state offers to game scripts: loading files, finding functions, native
 * libraries, frame events, coroutines and the profiler. Most chunks check their own results inside
 * Lua, while C++ moves the frames on with Step. Errors raised in a listener or a coroutine do not
 * come back to the caller, so those tests look for them in the log.
 */
#include "platform/scene/time.h"
#include "support/engine/temp_folder.h"
#include "support/script/script_test.h"

namespace engine {
namespace {

using testing::HasSubstr;
using Scripts = ScriptTest;

TEST_F(Scripts, AreLoadedOnlyThroughTheReader) {
    const TempFolder folder;
    // The file starts with a UTF-8 byte order mark, which has to be skipped before Lua parses it.
    // loads counts the runs, and ... holds the name given to require.
    folder.Write("Base/Counter.lua", "\xEF\xBB\xBFloads = (loads or 0) + 1; return { name = ... }");
    folder.Write("Broken.lua", "return +");
    Lua().AddSearchPath(folder.Path());

    RunLua("check(require('Base.Counter').name, 'Base.Counter'); require 'Base.Counter'; dofile 'Base/Counter.lua'");
    Lua().DoFile("Base/Counter");
    // The second require is answered from the cache, while dofile and DoFile run the file anew: 1
    // + 0 + 1 + 1 = 3.
    EXPECT_EQ(Eval("loads").AsInt(), 3);
    EXPECT_THAT(ErrorOf("require 'Broken'"), HasSubstr("Broken.lua:1:"));
    // ltn12 usually comes with LuaSocket, so finding it would mean that a path outside the reader
    // was searched.
    EXPECT_THAT(ErrorOf("require 'ltn12'"), HasSubstr("module 'ltn12' not found"));
    EXPECT_THROW(Lua().DoFile("Missing"), ScriptError);
}

TEST_F(Scripts, FindFunctionsByDottedName) {
    RunLua("Game = { Ui = { Scale = function(v, by) return v * by, by end }, count = 1 }");
    const LuaValues results = Lua().GetFunction("Game.Ui.Scale").Call(Vector3(1, 2, 3), 2);
    ASSERT_EQ(results.size(), 2U);
    EXPECT_EQ(results[0].ToString(), "(2, 4, 6)");
    // The names fail at different points: at the last step, at the first, on a value that is no
    // function, and on indexing a number. Each gives an empty function and no error.
    for (const char* name : {"Game.Nothing", "Nothing.At.All", "Game.count", "Game.count.deeper"}) {
        EXPECT_FALSE(Lua().GetFunction(name)) << name;
    }
}

TEST_F(Scripts, HaveTheNativeLibraries) {
    // bxor(5, 3) is 101 xor 011, that is 110 or 6. cjson.safe returns nil where cjson would raise.
    // Port 0 lets the system choose a free port.
    RunLua(R"(
        local lpeg = require "lpeg"
        check(lpeg.C(lpeg.R("09") ^ 1):match("123x"), "123")
        check(require("bit").bxor(5, 3), 6)
        check(require("cjson").decode('{"a":[1,2]}').a[2], 2)
        check(require("cjson.safe").decode("{"), nil)
        local socket = require("socket.core").udp()
        assert(socket:setsockname("127.0.0.1", 0) and socket:close())
    )");
}

TEST_F(Scripts, BeatsSurviveFailingAndLeavingListeners) {
    Time::SetTimeScale(0.5F);
    // The first listener removes the second before its turn and then fails, in each frame. No "2"
    // may appear, the third must still run, and removing an absent listener must do no harm. Four
    // frames of "u" and then "l" give "ulululul".
    RunLua(R"(
        seen = { order = "" }
        local function second(self) self.order = self.order .. "2" end
        UpdateBeat:Add(function() UpdateBeat:Remove(second, seen); error("off beat") end)
        UpdateBeat:Add(second, seen)
        UpdateBeat:Add(function(self, scaled, unscaled) self.order, self.ratio = self.order .. "u", scaled / unscaled end, seen)
        LateUpdateBeat:Add(function() seen.order = seen.order .. "l" end)
        FixedUpdateBeat:Add(function() seen.fixed = true end)
    )");
    Step(4);
    EXPECT_EQ(log.TakeErrors("off beat"), 4);
    RunLua("check(seen.order, 'ulululul'); check(seen.ratio, 0.5); assert(seen.fixed)");
}

TEST_F(Scripts, RoutinesWaitStopAndFailAlone) {
    // WaitForEndOfFrame resumes within the same frame, so the count stays at frame + 1. The last
    // wait of 0.5 s outlasts the 0.1 s of the stopped routine, whose error would have shown by
    // then.
    RunLuaRoutine(R"(
        local start, frame = Time.time, Time.frameCount
        Yield()
        check(Time.frameCount, frame + 1)
        WaitForEndOfFrame()
        check(Time.frameCount, frame + 1)
        WaitForFixedUpdate()

        local stopped = StartCoroutine(function() WaitForSeconds(0.1); error("was not stopped") end)
        StopCoroutine(stopped)
        StartCoroutine(function() Yield(); error("tripped") end)
        Yield(StartCoroutine(WaitForSeconds, 0.5))
        assert(Time.time - start >= 0.5 and Time.time - start < 0.7)
    )");
    EXPECT_EQ(log.TakeErrors("tripped"), 1);
    EXPECT_THAT(ErrorOf("WaitForSeconds(1)"), HasSubstr("only a coroutine can wait"));

    RunLua("StartCoroutine(function() Yield(); error('outlived its state') end)");
    CloseLua();
    // The routine was still waiting when its state closed; these frames would resume it if it had
    // stayed scheduled.
    Step(2);
}

TEST_F(Scripts, TheProfilerNamesTheBusyFunction) {
    // With the compiler off the loop stays interpreted. spin runs until a first sample exists, so
    // the test need not guess how long that takes.
    RunLua(R"(
        jit.off()
        local profiler = require "OrvoEngine.Profiler"
        function spin() while next(profiler.samples) == nil do for _ = 1, 1e5 do end end end
        ScriptProfiler.Start()
        spin()
        ScriptProfiler.Stop()
    )");
    EXPECT_TRUE(log.Has("test:spin"));
}

}  // namespace
}  // namespace engine
