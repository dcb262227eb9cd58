/*
 * Scripts use the game's own classes through their bindings, and the tests pin how members behave:
 * where they are found, which may be read or written, and how destroyed objects, enumerations and
 * callbacks act. Refused uses are read back as error texts, and the rest is checked inside the Lua
 * chunks.
 */
#include "support/client/client_test.h"

using testing::HasSubstr;

namespace {

using ScriptMembers = ClientTest;

TEST_F(ScriptMembers, AreReachedThroughBasesAndNestedTables) {
    // getmetatable yields a text here because Lua returns a metatable's __metatable field in place
    // of the table itself.
    RunLua(R"(
        check(GameObject.New():AddComponent(typeof(OrvoActorCtrl)):IsInitialized(), false)
        check(getmetatable(OrvoFramework.LuaHelper.GetInputManager()), "Manager")

        local record = LoginRecord.Data.New()
        check(getmetatable(record), "LoginRecord.Data")
    )");
}

TEST_F(ScriptMembers, RefuseTheDirectionTheyLack) {
    // Reading a member needs "return" to be a valid chunk, while an assignment stands alone. The
    // last case expects an error raised inside a method to start with the class and method name.
    const std::pair<const char*, const char*> cases[] = {
        {"OrvoFramework.LuaHelper.GetAudioManager().BgmVolume = 1", "BgmVolume is read-only"},
        {"return GameObject.New():AddComponent(typeof(EnhancedScrollView)).CanSlide", "CanSlide is write-only"},
        {"AnimType.BORN = 1", "BORN is read-only"},
        {"OrvoFramework.AppConst.Online = 0", "Online is read-only"},
        {"OrvoFramework.LuaHelper.GetLoginManager():RaiseTestError()", "LoginManager.RaiseTestError: "}};
    for (const auto& [chunk, error] : cases) EXPECT_THAT(ErrorOf(chunk), HasSubstr(error));
}

TEST_F(ScriptMembers, ADestroyedObjectEqualsAMissingOne) {
    // Lua does not call __eq when the operands differ in type, so comparing an object with nil by
    // == could never be true. The test therefore calls GameObject.__eq and Equals directly.
    RunLua(R"(
        local first, second, alive = GameObject.New(), GameObject.New(), GameObject.New()
        assert(first ~= second and not GameObject.__eq(first, nil))
        Object.DestroyImmediate(first)
        Object.DestroyImmediate(second)
        assert(first == second and first ~= alive)
        assert(GameObject.__eq(first, nil) and first:Equals(nil))
    )");
}

TEST_F(ScriptMembers, EnumerationsAndConstantsAreUncheckedNumbers) {
    // A number without a name, such as 999, comes back unchanged, a text falls back to IDLE, and
    // two names may share the value 8.
    RunLua(R"(
        check(AnimType.IntToEnum(2.9), AnimType.BORN)
        check(AnimType.IntToEnum(999), 999)
        check(AnimType.IntToEnum("x"), AnimType.IDLE)
        check(TextType.ZAFUEGG, 8)
        check(TextType.ZAFUNOR, 8)
        check(OrvoFramework.AppConst.LuaByteMode, 1)
    )");
}

TEST_F(ScriptMembers, HandlersAndStepsActAsWhenTheEngineCallsThem) {
    // The doll arrives through a callback, so the routine yields until it is there. ActorCtrl is
    // asserted first, as the nil after OnDestroy would otherwise prove nothing.
    RunLuaRoutine(R"(
        local dragged = GameObject.New():AddComponent(typeof(UIEvent))
        local drags = 0
        dragged.OnEvent = function() drags = drags + 1 end
        dragged:SetListenType(2)
        dragged:OnDrag(EventSystems.PointerEventData.New())
        check(drags, 1)

        local doll
        DollControl.CreateDollAsync("Hero", 100, "Hero", nil, Vector3.zero, Vector3.zero, DollTypeEnum.Player,
                                    true, false, true, function(loaded) doll = loaded end)
        Yield(function() return doll ~= nil end)
        assert(doll.ActorCtrl)
        doll:OnDestroy()
        check(doll.ActorCtrl, nil)
    )");
}

}  // namespace
