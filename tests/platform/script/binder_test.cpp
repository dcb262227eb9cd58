/*
 * Runs short Lua chunks against a bound Gadget and checks what scripts and native code see of each
 * other. One group covers conversions, overloads and the wording of errors; another holds the
 * direct route from Lua to native code to the results of the general route, also when other Lua
 * code runs in between. The rest is about lifetime and identity: destroyed objects, live lists,
 * wide integers and upgraded transforms. The chunks of a test share one Lua state, so globals set
 * in one can be used in the next.
 */
#include "platform/script/binder.h"
#include "platform/base/strings.h"
#include "platform/script/gadget_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Binder = GadgetTest;

TEST_F(Binder, ReachesEveryKindOfMember) {
    // Integer parameters drop the fraction, so 1 + 2.9 gives 3, and leaving out the second
    // argument gives 11 through its default of 10. Split returns two results, which the table
    // gathers. What is written to `throttle` is read back through `gauge`. A class table accepts
    // new fields from scripts, and asking for the same object twice gives the very same Lua value,
    // which rawequal can tell.
    RunLua(R"(
        check(gadget:Add(1, 2.9), 3)
        check(gadget:Add(1), 11)
        check(table.concat({ gadget:Split(42) }, ","), "4,2")
        gadget.throttle = 4
        check(gadget.gauge, 4)
        gadget.mode = Mode.IntToEnum(2.9)
        check(gadget.mode, Mode.Fast)
        check(Mode.IntToEnum("x"), Mode.Off)
        Gadget.Made = 7
        check(gadget.Made + Gadget.Limit, 9.5)
        Gadget.ownField = "a script's own"
        check(Gadget.ownField, "a script's own")
        check(gadget.name, "Gadget")
        check(Gadget.Cog.New().teeth, 8)
        assert(Gadget.OnTick and Gadget.Destroy)
        assert(rawequal(gadget, gadget.gameObject:GetComponent(typeof(Gadget))))
    )");
    EXPECT_EQ(gadget->mode, Mode::Fast);
    EXPECT_EQ(Gadget::Made, 7);
}

TEST_F(Binder, NativeCodeAsksAClassForAMemberThatAScriptMayHaveAdded) {
    // For native code an absent member is simply nil, whereas a script that reads an unknown
    // member of the class gets an error.
    EXPECT_TRUE(Lua().GetGlobal("Gadget.OnFrameOfTheScript").IsNil());
    RunLua("function Gadget.OnFrameOfTheScript() end");
    EXPECT_FALSE(Lua().GetGlobal("Gadget.OnFrameOfTheScript").IsNil());
}

TEST_F(Binder, ChoosesOverloadsByCountAndKind) {
    // A whole number prefers the int form and a fraction the float form, while the string '1' is
    // not taken for a number. An object goes to the form closest to its class: a Gadget to its
    // own, a transform to that of its base, Component. In the last case the nil in the middle must
    // not end the argument list.
    const std::pair<const char*, const char*> cases[] = {
        {"1", "int"},
        {"1.5", "float"},
        {"'1'", "string"},
        {"Vector2.New(1, 2)", "Vector2"},
        {"Vector3.New(1, 2, 3)", "Vector3"},
        {"gadget", "Gadget"},
        {"gadget.transform", "Component"},
        {"nil", "Component"},
        {"{ 1, 2 }", "list"},
        {"true, nil, 2", "2"},
    };
    for (const auto& [arguments, kind] : cases) EXPECT_EQ(Eval(Format("Gadget.Kind({0})", arguments)).ToString(), kind);
}

TEST_F(Binder, SaysWhatWasWrong) {
    // "test:1:" is the chunk's name and line; cases that leave it out rely on the substring match.
    // Arguments are numbered without self, so 'a' in `gadget:Add('a', {})` is #1. NaN counts as
    // out of range for an integer. Lists start at index 0, so `names[0]` fails here because the
    // list is empty. The table that contains itself must end in an error instead of endless
    // recursion.
    const std::pair<const char*, const char*> cases[] = {
        {"gadget:Add('a', {})", "test:1: bad argument #1 to 'Gadget.Add' (number expected, got string)"},
        {"gadget:Add(1, 0 / 0)", "bad argument #2 to 'Gadget.Add' (number expected, got a number out of range)"},
        {"gadget.Add(io.stdout, 1)", "bad self for 'Gadget.Add' (Gadget expected, got userdata)"},
        {"gadget.Add(gadget.cog, 1)", "Gadget expected, got Cog"},
        {"gadget.speed = true", "bad value for 'Gadget.speed' (number expected, got boolean)"},
        {"gadget.names = { 'a', {} }", "list of string expected, got table"},
        {"gadget.gauge = 1", "test:1: Gadget.gauge is read-only"},
        {"return gadget.throttle", "Gadget.throttle is write-only"},
        {"return gadget.sped", "Gadget.sped does not exist"},
        {"return Gadget.Lmit", "test:1: Gadget.Lmit does not exist"},
        {"Gadget.Destory(gadget)", "test:1: Gadget.Destory does not exist"},
        {"return Gadget.New", "Gadget.New does not exist"},  // a constructor is not inherited
        {"Mode.Fast = 1", "Mode.Fast is read-only"},
        {"Gadget.Kind(print)", "expected, got (function)"},
        {"gadget:Fail()", "Gadget.Fail: jammed"},
        {"return gadget.names[0]", "index 0 is out of range"},
        {"local t = {}; t.t = t; gadget.document = t", "nested too deeply"},
    };
    for (const auto& [chunk, error] : cases) EXPECT_THAT(ErrorOf(chunk), HasSubstr(error));
    // Failed calls must leave nothing behind on the Lua stack.
    EXPECT_EQ(Lua().GetTop(), 0);
}

TEST_F(Binder, SettersTakeWhatReadsAsAMathValue) {
    // A plain table will do if it has the needed components: a missing z reads as 0 and a missing
    // alpha as 1. A Vector2 given for a Vector3 likewise gets z = 0.
    RunLua(R"(
        gadget.offset = Vector3.New(1, 2, 3)
        check(gadget.offset, Vector3.New(1, 2, 3))
        gadget.offset = { x = 4, y = 5 }
        check(gadget.offset, Vector3.New(4, 5, 0))
        gadget.tint = { r = 1, g = 0.5, b = 0 }
        check(gadget.tint, Color.New(1, 0.5, 0, 1))
        gadget.transform.localPosition = Vector2.New(6, 7)
        check(gadget.transform.localPosition, Vector3.New(6, 7, 0))
    )");
    // A component that may be left out must still be a number when it is given, so z = '3' fails.
    // NaN passes the conversion, and it is the transform itself that refuses it.
    const std::pair<const char*, const char*> cases[] = {
        {"gadget.offset = { x = 1 }", "test:1: bad value for 'Gadget.offset' (Vector3 expected, got table)"},
        {"gadget.offset = { x = 1, y = 2, z = '3' }", "bad value for 'Gadget.offset' (Vector3 expected, got table)"},
        {"gadget.tint = 1", "bad value for 'Gadget.tint' (Color expected, got number)"},
        {"gadget.transform.localPosition = Vector3.New(0 / 0, 0, 0)",
         "test:1: Transform.localPosition: the position of \"Gadget\" must be finite"},
    };
    for (const auto& [chunk, error] : cases) EXPECT_THAT(ErrorOf(chunk), HasSubstr(error));
    // The refused values have changed nothing; both members still hold what the last successful
    // assignments gave them.
    EXPECT_EQ(gadget->offset, Vector3(4, 5, 0));
    EXPECT_EQ(gadget->transform().GetLocalPosition(), Vector3(6, 7, 0));
}

// The members of lists and math values that are written in Lua word their errors as native members do, and a math
// value never holds anything but numbers from its own members.
TEST_F(Binder, MembersWrittenInLuaSayWhatWasWrong) {
    // Called with a dot, the first argument is self: `Contains(-1)` is therefore a bad self, and
    // in `Color.Set(Color.New(), 1, '')` the empty text is #2, the g component. Fields of a math
    // value can be overwritten by hand without a check; the wrong component is reported once the
    // value is passed to a native member.
    const std::pair<const char*, const char*> cases[] = {
        {"gadget.names:AddRange(nil)", "test:1: bad argument #1 to 'List.AddRange' (list expected, got nil)"},
        {"gadget.names:AddRange(gadget)", "bad argument #1 to 'List.AddRange' (list expected, got Gadget)"},
        {"gadget.names:Find(nil)", "test:1: bad argument #1 to 'List.Find' (function expected, got nil)"},
        {"gadget.names:Exists(-1)", "bad argument #1 to 'List.Exists' (function expected, got number)"},
        {"gadget.names:Sort(-1)", "bad argument #1 to 'List.Sort' (function expected, got number)"},
        {"gadget.names.Contains(-1)", "bad self for 'List.Contains' (List expected, got number)"},
        {"gadget.names.Contains(gadget)", "bad self for 'List.Contains' (List expected, got Gadget)"},
        {"Color.Get(nil)", "test:1: bad self for 'Color.Get' (Color expected, got nil)"},
        {"Color.Clone({ r = 1 })", "bad self for 'Color.Clone' (Color expected, got table)"},
        {"Vector3.Get(gadget)", "bad self for 'Vector3.Get' (Vector3 expected, got Gadget)"},
        {"Vector3.New('x', 0, 0)", "test:1: bad argument #1 to 'Vector3.New' (number expected for x, got string)"},
        {"Color.New(1, 1, 1, {})", "bad argument #4 to 'Color.New' (number expected for a, got table)"},
        {"Color.Set(Color.New(), 1, '')", "test:1: bad argument #2 to 'Color.Set' (number expected for g, got string)"},
        {"Color.Set(1, 1)", "bad self for 'Color.Set' (Color expected, got number)"},
        // A value that was changed by hand says which component is wrong.
        {"local v = Vector3.New(); v.y = ''; gadget.offset = v",
         "bad value for 'Gadget.offset' (Vector3 expected, got Vector3 whose y is a string)"},
        {"local c = Color.New(); c.g = nil; Gadget.Kind(c)", "got (Color whose g is missing)"},
    };
    for (const auto& [chunk, error] : cases) EXPECT_THAT(ErrorOf(chunk), HasSubstr(error)) << chunk;
    // The raw string needs its own delimiter because "(x, 2, 0)" contains the characters that
    // would end a plain one. Adding a list to itself must take only the elements present at the
    // start, so b, a becomes b, a, b, a and then sorts to a, a, b, b. FindIndex counts from 0,
    // which puts the first "b" at 2.
    RunLua(R"lua(
        gadget.names = { "b", "a" }
        gadget.names:AddRange(gadget.names)
        gadget.names:Sort()
        check(table.concat(gadget.names:ToTable(), ","), "a,a,b,b")
        check(gadget.names:FindIndex(function(name) return name == "b" end), 2)
        local v = Vector3.New(1, 2)
        v.x = "x"
        check(tostring(v), "(x, 2, 0)")
    )lua");
}

// Fields, and members marked in their binding line, call their native side straight from Lua.
TEST_F(Binder, TheDirectRouteGivesWhatTheGeneralOneWould) {
    // An argument too many is ignored, as in the second Turn. `mode` keeps 2 of 2.9, so the sum
    // with 1.5 is 3.5. A vector that is read must carry the same metatable as one made in Lua, or
    // its operators would not work. tostring tells a real boolean from a number that merely stands
    // for one.
    RunLua(R"(
        check(gadget:Turn(2, false), 3)
        check(gadget:Turn(1, true, 'ignored'), 2)
        gadget.speed = 1.5
        gadget.mode = 2.9
        check(gadget.speed + gadget.mode, 3.5)
        gadget.offset = { x = 1, y = 2 }
        local offset = gadget.offset
        assert(getmetatable(offset) == getmetatable(Vector3.New()) and offset == Vector3.New(1, 2, 0))
        gadget.transform.hasChanged = true
        check(tostring(gadget.transform.hasChanged), "true")
        gadget.transform.hasChanged = false
        check(tostring(gadget.transform.hasChanged), "false")
        -- Objects in and out: a new parent goes the general way, the one that there is the direct one.
        local parent = GameObject.New("Parent").transform
        gadget.transform:SetParent(parent)
        gadget.transform:SetParent(parent, false)
        assert(rawequal(gadget.transform.parent, parent) and parent.childCount == 1)
        assert(rawequal(gadget.gameObject:GetComponent(typeof(Transform)), gadget.transform))
    )");
    // Self is checked by what the userdata really is: the proxy claims 'Gadget' through
    // __metatable and is still refused. So are null from cjson, files, and objects of other bound
    // classes. Tick reaches a Lua callback, which a direct member may not call, so it must end in
    // an error. 2 ^ 40 does not fit the integer parameters.
    const std::pair<const char*, const char*> cases[] = {
        {"gadget:Turn('a', true)", "test:1: bad argument #1 to 'Gadget.Turn' (number expected, got string)"},
        {"gadget:Turn(1)", "bad argument #2 to 'Gadget.Turn' (boolean expected, got no value)"},
        {"gadget:Turn(2 ^ 40, true)", "bad argument #1 to 'Gadget.Turn' (number expected, got a number out of range)"},
        // Only our own userdata reach a native entry.
        {"gadget.Turn(require('cjson').null, 1, true)", "bad self for 'Gadget.Turn' (Gadget expected, got userdata)"},
        {"gadget.Turn(io.stdout, 1, true)", "bad self for 'Gadget.Turn' (Gadget expected, got userdata)"},
        {"local p = newproxy(true); getmetatable(p).__metatable = 'Gadget'; gadget.Turn(p, 1, true)",
         "bad self for 'Gadget.Turn' (Gadget expected, got userdata)"},
        {"gadget.Turn(1, 1, true)", "bad self for 'Gadget.Turn' (Gadget expected, got number)"},
        {"gadget.Turn(gadget.cog, 1, true)", "bad self for 'Gadget.Turn' (Gadget expected, got Cog)"},
        {"gadget.Turn(gadget.transform, 1, true)", "bad self for 'Gadget.Turn' (Gadget expected, got Transform)"},
        {"gadget:Jam()", "test:1: Gadget.Jam: jammed"},
        {"gadget.onTick = print; gadget:Tick(1)", "test:1: Gadget.Tick: a member on the direct route cannot call"},
        {"gadget.mode = 2 ^ 40", "bad value for 'Gadget.mode' (number expected, got a number out of range)"},
        {"gadget.Turn(gadget, 1)", "bad argument #2 to 'Gadget.Turn' (boolean expected, got no value)"},
        // As the debug library can call them, with arguments missing.
        {"accessors('speed').get()", "test:1: bad self for 'Gadget.speed' (Gadget expected, got no value)"},
        {"accessors('speed').set(gadget)", "bad value for 'Gadget.speed' (number expected, got no value)"},
        {"accessors('offset').set(gadget)", "bad value for 'Gadget.offset' (Vector3 expected, got no value)"},
    };
    // Fetches the accessor functions of one field from the upvalues of the gadget's __index
    // function. The search goes by the name "descriptor", so that local and its `variables` table
    // must keep their names. The definition has to run before the cases below, which call it as a
    // global.
    RunLua(R"(
        function accessors(name)
            local reader = debug.getmetatable(gadget).__index
            for i = 1, math.huge do
                local upvalue, descriptor = debug.getupvalue(reader, i)
                if upvalue == "descriptor" then return descriptor.variables[name] end
            end
        end
    )");
    for (const auto& [chunk, error] : cases) EXPECT_THAT(ErrorOf(chunk), HasSubstr(error)) << chunk;
    // None of the failed assignments may have reached the field.
    EXPECT_EQ(gadget->speed, 1.5F);
    EXPECT_EQ(Lua().GetTop(), 0);
}

// Lua code can run between a direct call's entry and the read of its results: a finaliser, when the value's table
// starts a collection, and a debug hook between any two instructions. When that code calls the same members on
// another object, each read must still give the value of the object that it was read from.
TEST_F(Binder, ADirectReadIsOfItsOwnObjectWhateverRunsMeanwhile) {
    // A second gadget with different values makes a mix-up visible: a read of `gadget` that gave 7
    // would have come from `other`.
    SetGlobal("other", GameObject::Create("Other")->AddComponent<Gadget>());
    // Each setting, compiled and interpreted, starts with flushed traces and makes 50,000
    // finalisers in 25 rounds, so collections fall in the midst of the reads. The hook then runs
    // after every 1, 3 or 7 instructions, which shifts the point where it cuts in. `wrong` is only
    // counted within the loops and checked after them. In the last part the hook makes `other`
    // fail while a failure of `gadget` is on its way; the message must remain that of `gadget`.
    RunLua(R"(
        gadget.offset, other.offset = Vector3.New(1, 2, 3), Vector3.New(7, 8, 9)
        gadget.speed, other.speed = 1, 7
        local function meddle() local _ = other.offset.x + other.speed end
        local function meddleAndFail() pcall(other.Stall, other) end
        local wrong = 0
        local function readAll(count)
            for _ = 1, count do
                local offset = gadget.offset
                if offset.x ~= 1 or offset.z ~= 3 or gadget.speed ~= 1 then wrong = wrong + 1 end
            end
        end
        -- With the compiler, and without it, as under a debugger.
        local ffi = require("ffi")
        for _, isCompiled in ipairs({ true, false }) do
            jit[isCompiled and "on" or "off"]()
            jit.flush()
            -- Finalisers of both kinds, left for the collector by each round.
            for _ = 1, 25 do
                for _ = 1, 1000 do
                    getmetatable(newproxy(true)).__gc = meddle
                    ffi.gc(ffi.new("int[1]"), meddle)
                end
                readAll(16000)
            end
            check(wrong, 0)
            for _, count in ipairs({ 1, 3, 7 }) do
                debug.sethook(meddle, "", count)
                readAll(35000)
                debug.sethook()
                check(wrong, 0)
            end
        end
        jit.on()
        -- A failure waits for its raise as results wait for their read.
        for _, count in ipairs({ 1, 2, 3, 5, 7 }) do
            debug.sethook(meddleAndFail, "", count)
            for _ = 1, 100 do
                local _, message = pcall(gadget.Stall, gadget)
                if message ~= "Gadget.Stall: stalled at 1" then wrong = wrong + 1 end
            end
            debug.sethook()
            check(wrong, 0)
        end
    )");
}

// A member of several forms, with defaults and math values, picks its form on the direct route as the general route
// would, with the same results and the same errors.
TEST_F(Binder, TheDirectRouteChoosesAmongFormsAsTheGeneralOneWould) {
    // The lists vary count, kind and range: a default left out or given as nil, tables and a
    // Vector2 in place of a Vector3, a fraction, a number too large for an integer, text where a
    // number belongs, and no argument at all.
    const char* const argumentLists[] = {
        "Vector3.New(1, 2, 3)",
        "Vector3.New(1, 2, 3), 2",
        "Vector3.New(1, 2, 3), nil",
        "{ x = 1, y = 2 }",
        "Vector2.New(1, 2)",
        "1, 2, 3",
        "1, 2, 3.5",
        "1, 2, 2 ^ 40",
        "1, 2",
        "1, 2, 3, 4",
        "1, 2, 3, nil",
        "'1', 2, 3",
        "{ x = 1, y = '2' }",
        "Vector3.New(1, 2, 3), 'x'",
        "nil",
        "",
    };
    for (const char* arguments : argumentLists) {
        // Both calls must start from the same offset, or the second could give a different result
        // because of the first.
        gadget->offset = {};
        // Raising the result as an error at level 0, which adds no position, lets ErrorOf return
        // either the value or the genuine error, so one comparison covers both outcomes.
        const std::string direct = ErrorOf(Format("error(tostring(gadget:Nudge({0})), 0)", arguments));
        gadget->offset = {};
        const std::string general = ErrorOf(Format("error(tostring(gadget:NudgeSlowly({0})), 0)", arguments));
        // The general member's name is shortened in its own text, since the name is the one
        // difference the messages may have.
        EXPECT_EQ(direct, ReplaceAll(general, "NudgeSlowly", "Nudge")) << arguments;
    }
    // When no form fits, the error lists the kinds of all arguments, self included.
    EXPECT_THAT(ErrorOf("gadget.Nudge(gadget.cog, 1, 2, 3)"), HasSubstr("got (Cog, number, number, number)"));
    // Makes sure that Nudge really takes the direct route; otherwise the loop above would compare
    // the general route with itself.
    RunLua("check(debug.getinfo(Gadget.Nudge, 'S').source, '=direct route')");
}

// The compiler gives up on a trace now and then for reasons of its own, and every time for a form of code that it
// cannot compile ("NYI: ..."); the direct route must have none of those.
TEST_F(Binder, TheDirectRouteStaysInCompiledCode) {
    // The texts of the abort reasons are read from LuaJIT's own jit.vmdef, and an abort counts
    // only if its text begins with "NYI". Flushing first drops traces made earlier, and the
    // thresholds of 1 make nearly every path compile at once. Each finding notes where its trace
    // started, so a failing check tells where to look. Afterwards the listener is detached and the
    // thresholds are set to 56 and 10 for whatever runs next.
    RunLua(R"(
        local vmdef = io.open(package.searchpath("jit.vmdef", package.path))
        local reasons = loadstring(vmdef:read("*a"))().traceerr
        vmdef:close()
        local unsupported, starts = {}, {}
        local funcinfo = require("jit.util").funcinfo
        local function where(func, pc) return funcinfo(func, pc).loc or "?" end
        local function onTrace(what, trace, func, pc, code, reason)
            if what == "start" then
                local from = code and ("exit " .. reason .. " of trace " .. code) or "a root"
                starts[trace] = from .. " at " .. where(func, pc)
                return
            end
            local text = what == "abort" and reasons[code] or ""
            if type(text) == "string" and text:find("^NYI") then
                text = string.format(text, type(reason) == "function" and where(reason) or reason)
                unsupported[#unsupported + 1] = text .. " at " .. where(func, pc) .. " in a trace from " .. (starts[trace] or "an unseen start")
            end
        end
        -- Traces start at the first call and the first exit, so that one starts in each member's first look-up.
        jit.flush()
        jit.opt.start("hotloop=1", "hotexit=1")
        jit.attach(onTrace, "trace")
        local transform, sum = gadget.transform, 0
        transform:SetParent(GameObject.New("Parent").transform)
        for i = 1, 2000 do
            gadget:Turn(1, false)
            transform.localPosition = Vector3.New(i, 1, 2)
            local position = transform.localPosition
            sum = sum + position.x + gadget.speed
            -- Several forms, a math value in and out, and objects in and out.
            transform:Translate(0, 0, 1)
            transform:Rotate(Vector3.New(0, 1, 0))
            sum = sum + transform:TransformPoint(position).y + transform.childCount
            transform:SetParent(transform.parent)
        end
        jit.attach(onTrace)
        jit.opt.start("hotloop=56", "hotexit=10")
        check(table.concat(unsupported, "; "), "")
    )");
}

TEST_F(Binder, NothingOfADestroyedObjectCanBeReached) {
    // The cog, the list and the event are kept as globals because they are parts of the gadget:
    // they must stop working along with it, although Lua still holds them.
    RunLua(R"(
        cog, names, clicked = gadget.cog, gadget.names, gadget.clicked
        Object.Destroy(gadget.gameObject)
    )");
    // Destruction is not immediate, so frames have to pass before the checks.
    Step(2);
    for (const char* chunk :
         {"return gadget.speed", "gadget:Add(1, 2)", "gadget:Turn(1, true)", "gadget.offset = Vector3.New(1, 2, 3)",
          "cog.teeth = 1", "names:Add('x')", "return names[0]", "clicked:Invoke(1)", "names:Sort()"}) {
        EXPECT_THAT(ErrorOf(chunk), HasSubstr("destroyed")) << chunk;
    }
    // `print` is a valid argument, so the complaint can only be about the list's lost owner.
    // Members written in Lua have to make that check as well.
    EXPECT_THAT(ErrorOf("names:Find(print)"), HasSubstr("test:1: List.Find: the object that held this list"));
    // A value that is taken apart on its way in meets the same check of self as any other value.
    EXPECT_EQ(ErrorOf("gadget.offset = Vector3.New(1, 2, 3)"), ErrorOf("gadget.offset = 1"));
    // These must go on working for a dead object, as scripts use them to find out that it is dead.
    RunLua("assert(gadget:Equals(nil) and not Object.IsAlive(gadget)); check(tostring(gadget), 'null')");
}

TEST_F(Binder, ARecordThatWasFinalizedByHandIsDead) {
    // After its finaliser has been called directly, the Lua value still exists but its record is
    // gone, so reading it must give an error instead of touching freed memory.
    EXPECT_THAT(ErrorOf("local cog = Gadget.Cog.New(); debug.getmetatable(cog).__gc(cog); return cog.teeth"),
                HasSubstr("destroyed Cog"));
}

TEST_F(Binder, ListsAndRecordsAreLive) {
    // `names` is a view of the native list, not a copy. Pear, fig, apple becomes pear, date, apple
    // through index 1, and sorting gives apple, date, pear. Find returns the first match, "date",
    // although "pear" has four letters too. Writes to `spares[0].teeth` and `cog.teeth` likewise
    // go through to the native records.
    RunLua(R"(
        gadget.names = { "pear", "fig" }
        local names = gadget.names
        names:Add("apple")
        names[1] = "date"
        names:Sort(Runtime.Comparison_string(function(a, b) return a < b and -1 or 1 end))
        check(#names, 3)
        check(names:Find(function(name) return #name == 4 end), "date")
        gadget.spares:Add(Gadget.Cog.New())
        gadget.spares[0].teeth = 12
        gadget.cog.teeth = 20
        check(Gadget.Kind(Runtime.Collections.Generic.List_int.New({ 1, 2 })), "list")
    )");
    // The spare cog was created in Lua, so the list must keep it alive once the Lua values for it
    // are collected.
    Lua().CollectGarbage();
    EXPECT_THAT(gadget->names, ElementsAre("apple", "date", "pear"));
    EXPECT_EQ(gadget->spares.at(0)->teeth, 12);
    EXPECT_EQ(gadget->cog.teeth, 20);
}

TEST_F(Binder, WideIntegersAreExact) {
    // A double holds every integer only up to 2 ^ 53, and -9007199254740993 lies one beyond that,
    // so a detour through a Lua number would change it.
    gadget->signedId = -9'007'199'254'740'993;
    gadget->unsignedId = 18'446'744'073'709'551'615U;
    // Used as a table key, an id must be found again by an equal value made from text, although
    // Lua compares keys without calling __eq. Arithmetic stays exact: the id less 2 ends in 995. A
    // small value such as 42 comes back as a plain number, even from a 64-bit field.
    RunLua(R"(
        check("id " .. gadget.signedId, "id -9007199254740993")
        check(tostring(gadget.unsignedId), "18446744073709551615")
        check(({ [gadget.signedId] = "found" })[int64.new("-9007199254740993")], "found")
        assert(gadget.signedId < 0 and gadget.signedId ~= nil and gadget.signedId ~= "x")
        check(gadget.unsignedId - (gadget.unsignedId - 5), 5)
        gadget.signedId = gadget.signedId - 2
        gadget.kept = gadget.unsignedId
        gadget.unsignedId = 42
        check(type(gadget.unsignedId), "number")
    )");
    EXPECT_EQ(gadget->signedId, -9'007'199'254'740'995);
    EXPECT_EQ(gadget->kept.ToString(), "18446744073709551615");
}

TEST_F(Binder, BytesDocumentsAndBoxedValuesComeBackUnchanged) {
    // The C++ raw string leaves \0 for Lua to interpret, so the text has a zero byte in the middle
    // and must keep its length of 3. `kept` has to hand back the same Lua value, not an equal
    // copy, for tables, functions and objects as well.
    RunLua(R"(
        gadget.bytes = "a\0b"
        check(#gadget.bytes, 3)
        gadget.document = { list = { 1, 2.5, "x" }, flag = true }
        check(gadget.document.list[2], 2.5)
        for _, value in ipairs { {}, print, gadget, gadget.cog, "text", 1.5, false } do
            gadget.kept = value
            assert(rawequal(gadget.kept, value))
        end
    )");
    // The whole number is written as 1 and not as 1.0, so integers and fractions stay distinct
    // within a document.
    EXPECT_EQ(ToJsonText(gadget->document), R"({"flag":true,"list":[1,2.5,"x"]})");
}

TEST_F(Binder, AnUpgradedTransformKeepsItsIdentityAndGainsMembers) {
    struct WideTransform : Transform {
        int width = 3;
    };
    Lua().GetBindings().Class<WideTransform, Transform>("WideTransform").Field("width", &WideTransform::width);
    // Installs a class after the state is already in use, so bindings can be added later.
    Lua().GetBindings().Install();
    // `before` is fetched ahead of the upgrade on purpose: this older value must both stay
    // identical to the new transform and offer the member `width`.
    RunLua("before = gadget.transform");
    gadget->gameObject().AddComponent<WideTransform>();
    Step();
    RunLua("assert(rawequal(before, gadget.transform)); check(before.width, 3)");
}

TEST_F(Binder, RefusesAPathThatIsTaken) {
    // A number occupies the name, so no table can be made below it. Naming the library raises
    // nothing yet; the error comes from Install, and its text must match exactly.
    SetGlobal("Taken", 1);
    Lua().GetBindings().Library("Taken.Tools");
    EXPECT_THAT([&] { Lua().GetBindings().Install(); },
                testing::ThrowsMessage<ScriptError>("create table Taken.Tools fail"));
}

}  // namespace
}  // namespace engine
