/*
 * Lua functions are put into delegate fields of the fixture's gadget and fired, mainly from C++,
 * and a text log kept in Lua shows who ran, in what order and with which arguments. The recorders
 * a and b append to the global calls, and TakeCalls reads and empties it, so one expectation does
 * not see the calls of the one before. Other tests look at error texts, at how long a function is
 * kept alive, at calls that re-enter, and at callbacks whose Lua state has been closed or
 * replaced.
 */
#include "platform/script/gadget_fixture.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Callbacks : public GadgetTest {
protected:
    // select("#", ...) counts nil arguments too, so a call with nil is logged as "a nil 5;" and
    // not cut short. The __tostring of me gives it a fixed word in the log, where a plain table
    // would print its address.
    Callbacks() {
        RunLua(R"(
            calls = ""
            function recorder(name)
                return function(...)
                    calls = calls .. name
                    for i = 1, select("#", ...) do calls = calls .. " " .. tostring((select(i, ...))) end
                    calls = calls .. ";"
                end
            end
            a, b = recorder("a"), recorder("b")
            me = setmetatable({}, { __tostring = function() return "me" end })
            Action = Runtime.Action_int
        )");
    }

    std::string TakeCalls() { return RunLua("local taken = calls; calls = ''; return taken").AsString(); }
};

TEST_F(Callbacks, AreMadeJoinedAndTakenApart) {
    // A second argument to Action is passed ahead of the call's own, and an explicit nil counts as
    // one. Subtracting a bare function takes out the first entry with that function, even a bound
    // one: Action(a, me) + b + a - a loses "a me" and leaves "b 5;a 5;". Subtracting Action(a, me)
    // takes out the bound entry and leaves the plain one.
    const std::pair<const char*, const char*> cases[] = {
        {"a", "a 5;"},
        {"Action(a)", "a 5;"},
        {"Action(a, me, 'ignored')", "a me 5;"},
        {"Action(a, nil)", "a nil 5;"},
        {"Action(nil)", ""},
        {"nil", ""},
        {"Action(b) + a + Action(a, me)", "b 5;a 5;a me 5;"},
        {"nil + Action(a)", "a 5;"},
        {"Action(a, me) + b + a - a", "b 5;a 5;"},
        {"Action(a) + Action(a, me) - Action(a, me)", "a 5;"},
        {"Action(a) - b", "a 5;"},
        {"Action(a) - a", ""},
    };
    for (const auto& [expression, calls] : cases) {
        RunLua(Format("gadget.onTick = {0}", expression));
        // For Action(nil), nil and Action(a) - a the field is empty, and firing it does nothing.
        gadget->onTick(5);
        EXPECT_EQ(TakeCalls(), calls) << expression;
    }
    // Delegates are equal when function and bound value agree, though they are separate objects; a
    // bound nil differs from nothing bound.
    RunLua("assert(rawequal(Action(nil), Action(nil)) and Action(a) == Action(a) and Action(a) ~= Action(a, nil))");
}

TEST_F(Callbacks, OfANamedTypeTakeFunctionsAndTheirOwnType) {
    // Rung(a) + b, then + a - b, leaves a twice.
    RunLua("gadget.onRing = Gadget.Rung(a) + b");
    RunLua("gadget.onRing = gadget.onRing + a - b");
    gadget->onRing(3);
    EXPECT_EQ(TakeCalls(), "a 3;a 3;");
    // The field reads back as a delegate, which has Invoke, and not as the bare function assigned
    // to it.
    RunLua("gadget.onRing = a; gadget.onRing:Invoke(4)");
    EXPECT_EQ(TakeCalls(), "a 4;");
}

TEST_F(Callbacks, RefuseWhatIsNotOfTheirType) {
    const std::pair<const char*, const char*> cases[] = {
        {"Action()", "function expected, got no value"},
        {"Action(1)", "function expected, got number"},
        {"Action(a, 1)", "table expected, got number"},
        {"gadget.onTick = Runtime.Action_bool(a)", "function expected, got Delegate"},
        {"return Action(a) + Runtime.Action_bool(a)", "differ in type"},
        {"gadget.onMesh = a; return gadget.onMesh + b", "Delegate void (Cog, Cog) not register"},
        // A callback type of its own takes only its own callbacks, whatever their signature.
        {"gadget.onTick = Gadget.Rung(a)", "function expected, got Delegate"},
        {"gadget.onRing = Action(a)", "function expected, got Delegate"},
        {"gadget.onRing = Gadget.Chimed(a)", "function expected, got Delegate"},
        {"return Gadget.Rung(a) + Gadget.Chimed(a)", "differ in type"},
        {"return Gadget.Rung(a) + Action(a)", "differ in type"},
    };
    for (const auto& [chunk, error] : cases) EXPECT_THAT(ErrorOf(chunk), HasSubstr(error));
}

TEST_F(Callbacks, OneFunctionServesManyCallbacksAndOutlivesRemovalFromOne) {
    // Once the global a is nil, the callbacks alone hold the function. The discarded Action(a) + b
    // - a drops one use of it, which must not release it for the three fields.
    RunLua(R"(
        gadget.onTick, gadget.onTouch = a, a
        gadget.onPoke = Runtime.Action_OrvoEngine_GameObject(a) + b - b
        local _ = Action(a) + b - a
        a = nil
    )");
    Lua().CollectGarbage();
    const auto gone = GameObject::Create();
    DestroyImmediate(gone);

    gadget->onTick(1);
    // A destroyed object reaches the script as nil, though C++ still holds a reference to it.
    gadget->onTouch(gone);
    gadget->onPoke(gadget->gameObject());
    EXPECT_EQ(TakeCalls(), "a 1;a nil;a Gadget (OrvoEngine.GameObject);");
}

TEST_F(Callbacks, AFunctionIsReleasedWithItsLastHolder) {
    // The weak table does not keep its value alive, so onTick is the one holder and watch[1] tells
    // whether the function still exists.
    RunLua("watch = setmetatable({ recorder('c') }, { __mode = 'v' }); gadget.onTick = watch[1]");
    Lua().CollectGarbage();
    EXPECT_TRUE(Eval("watch[1]").IsFunction());
    gadget->onTick = nullptr;
    Lua().CollectGarbage();
    EXPECT_TRUE(Eval("watch[1]").IsNil());
}

TEST_F(Callbacks, CheckTheirResultsAndRestoreTheStack) {
    RunLua("gadget.convert = function() return -2.9 end; gadget.validate = function() return 65.7 end");
    // Numbers are cut towards zero: -2.9 gives -2, where rounding down would give -3, and 65.7
    // gives 65, the code of A.
    EXPECT_EQ(gadget->convert(0), -2);
    EXPECT_EQ(gadget->validate("", 0, u'x'), u'A');

    // A string of digits is refused, although Lua's own arithmetic would convert it. The last body
    // calls itself through the native callback without end and must fail as an ordinary script
    // error.
    const std::pair<const char*, const char*> failures[] = {
        {"return '3'", "number expected, got string"},
        {"return", "number expected, got no value"},
        {"error('broken spring')", "broken spring"},
        {"return gadget.convert(1)", "stack overflow"},
    };
    for (const auto& [body, error] : failures) {
        RunLua(Format("gadget.convert = function() {0} end", body));
        EXPECT_THAT([&] { gadget->convert(0); }, ThrowsMessage<ScriptError>(HasSubstr(error)));
        // A value left behind by a failed call would pile up over many calls.
        EXPECT_EQ(Lua().GetTop(), 0);
    }
}

TEST_F(Callbacks, MayReEnterAndReplaceThemselves) {
    // At n = 1 the function clears the field that holds it and collects garbage while four outer
    // calls still wait to multiply, so a running call has to keep its function alive.
    RunLua(R"(
        gadget.convert = function(n)
            if n > 1 then return n * gadget.convert(n - 1) end
            gadget.convert = nil
            collectgarbage()
            return 1
        end
    )");
    EXPECT_EQ(gadget->convert(5), 120);
    EXPECT_FALSE(gadget->convert);
}

TEST_F(Callbacks, NativeEntriesAndSignalsWorkFromScripts) {
    int sum = 0;
    gadget->onTick = [&](int amount) { sum += amount; };
    RunLua(R"(
        local native = gadget.onTick
        gadget.onTick = native + a + native - native
        gadget.onTick(2)
        gadget.clicked:AddListener(a)
        gadget.clicked:AddListener(b)
        gadget.clicked:RemoveListener(a)
    )");
    gadget->clicked.Fire(9);
    EXPECT_EQ(sum, 2);
    EXPECT_EQ(TakeCalls(), "a 2;b 9;");
}

TEST_F(Callbacks, ThatOutliveTheirStateRaiseWhenCalled) {
    RunLua("gadget.onTick = a; gadget.kept = me");
    // Opening a new state leaves onTick and kept pointing into the old one. Using them throws, and
    // handing kept to the new state gives nil.
    OpenLua();
    EXPECT_FALSE(gadget->onTick.IsAlive());
    EXPECT_THROW(gadget->onTick(1), ScriptError);
    EXPECT_THROW(gadget->kept.AsTable().Get("x"), ScriptError);
    SetGlobal("stale", gadget->kept);
    EXPECT_TRUE(Eval("stale").IsNil());
}

TEST_F(Callbacks, AStateMayBeClosedInsideItsOwnCall) {
    // The chunk goes on after its state was closed from within, so the state has to last until the
    // outermost call returns.
    gadget->onTick = [this](int) { CloseLua(); };
    EXPECT_EQ(RunLua("gadget.onTick(1); collectgarbage(); return gadget:Add(1, 2)").AsInt(), 3);
}

}  // namespace
}  // namespace engine
