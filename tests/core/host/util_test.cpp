/*
 * Calls the Util helpers mostly the way scripts do, through Lua, and checks the results there or
 * back in C++. The fixture binds a global Util in the Lua state, so the chunks of every test can
 * use it. Plain conversions run as a table of calls and expected texts, while the folder, tree and
 * screen point helpers first get a folder or scene to work on. Lua globals carry values from one
 * chunk to the next; locals end with their chunk.
 */
#include "core/util.h"

#include "core/framework/view.h"
#include "support/script/script_test.h"

namespace {

using OrvoFramework::Util;

class UtilTest : public ScriptTest {
protected:
    UtilTest() { RunLua("Util = OrvoFramework.Util"); }
};

TEST_F(UtilTest, ConvertsTextsAndNumbers) {
    // Results are compared as text. With three parts compared, '1.2' lies below '1.2.0' because it
    // lacks a part, while a count of 2 leaves the 'x' unread. 90061 seconds are 1 day, 1 hour, 1
    // minute and 1 second, of which the short form keeps the two largest units. Int sends a half
    // to the even neighbour, Random leaves out its upper bound, and 9007199254740993 is passed as
    // text because it is 2^53 + 1, which a double cannot hold.
    const std::pair<const char*, const char*> cases[] = {
        {"VersionCompare('1.2.3', '1.2.3', 3)", "0"},
        {"VersionCompare('1.10.0', '1.9.9', 3)", "1"},
        {"VersionCompare('1.2', '1.2.0', 3)", "-1"},
        {"VersionCompare('1.2.x', '1.2.0', 2)", "0"},
        {"ConvertSecondToString(90061, false)", "01D01H"},
        {"ConvertSecondToString(3600, false)", "01H00M"},
        {"ConvertSecondToString(61, false)", "01M01S"},
        {"ConvertSecondToString(5, false)", "05S"},
        {"ConvertSecondToString(0, false)", "00:00:00"},
        {"ConvertSecondToString(-90061, false)", "-1.01:01:01"},
        {"ConvertSecondToFormatString('{0:HH:mm:ss}', 90061)", "01:01:01"},
        {"md5('a')", "0cc175b9c0f1b6a831c399e269772661"},
        {"EncryptBuff('AB', 0x120)", "ab"},
        {"GetFileExtName('a.b.lua')", "lua"},
        {"GetFileExtName('file')", ""},
        {"Uid('role_123_45')", "45"},
        {"Uid('role')", "role"},
        {"Int(2.5)", "2"},
        {"Int(3.5)", "4"},
        {"Int('12')", "12"},
        {"Long('9007199254740993')", "9007199254740993"},
        {"Float(0.125) == Util.Float('0.12')", "True"},
        {"Random(3, 4)", "3"},
        {"IsAbsoluteHttpPath('HTTP://x')", "False"},
    };
    for (const auto& [call, result] : cases) EXPECT_EQ(Eval(Format("Util.{0}", call)).ToString(), result) << call;
    // These must raise an error instead of returning something: here the 'x' is within the
    // compared parts, 1e12 exceeds 32 bits, and 0 / 0 is NaN.
    for (const char* call : {"VersionCompare('1.x', '1.2', 2)", "ConvertSecondToFormatString('{0}', -1)", "Int(1e12)",
                             "Int('1.5')", "Long(0 / 0)", "GetFileText('/no/such/file')"}) {
        EXPECT_NE(ErrorOf(Format("Util.{0}", call)), "") << call;
    }
}

TEST_F(UtilTest, DigestsAndEmptiesAFolder) {
    const TempFolder folder;
    folder.Write("Android", "a");
    folder.Write("kept/file.txt", "b");
    SetGlobal("folder", folder.Path().string());
    // md5file returns a digest and a size in bytes. For a file that is gone the digest is empty
    // and the size 0, hence the leading space. Emptying the folder leaves files in its subfolders
    // alone.
    RunLua(R"(
        check(table.concat({ Util.md5file(folder .. "/Android") }, " "), Util.md5("a") .. " 1")
        Util.CheckAndDeleteAllFilesInDir(folder)
        check(table.concat({ Util.md5file(folder .. "/Android") }, " "), " 0")
        check(Util.GetFileText(folder .. "/kept/file.txt"), "b")
        assert(Util.DataPath:find("/yulprj/$"))
    )");
}

TEST_F(UtilTest, WalksAndBuildsTrees) {
    // `body` is a global because a later chunk clears its children.
    RunLua(R"(
        local hand = Util.GetOrCreateObjByPath("Body/Arm/Hand")
        local view = Util.GetOrAddComponent("Body/Leg", typeof(View))
        body = GameObject.Find("Body")
        check(Util.GetOrAddComponent(view.gameObject, typeof(View)), view)
        check(Util.GetGameObjectNodePath(hand), "Body/Arm/Hand")
        check(Util.Child(body, "Arm/Hand"), hand)
        check(Util.Peer(view.transform, "Arm/Hand"), hand)
        check(Util.FindObjectInChildren(body.transform, "Hand"), hand)
        check(Util.Child(nil, "Arm") or Util.Peer(body, "Arm"), nil)

        Util.SetLayer(body, 5)
        Util.SetAllSubNodeComponentsState(body, false, typeof(Component))
        assert(hand.layer == 5 and not view.enabled and hand.transform.enabled)
    )");
    const auto body = GameObject::Find("Body");
    const auto leg = Util::Child(body, "Leg");
    leg->AddComponent<View>();
    // The leg carries two View components by now; Add leaves just the fresh one, without a frame
    // in between.
    const auto fresh = Util::Add<View>(leg);
    EXPECT_EQ(leg->GetComponents<View>().size(), 1U);
    EXPECT_EQ(Util::Get<View>(body, "Leg"), fresh);

    RunLua("Util.ClearChild(body.transform:Find('Arm')) Util.ClearChild(body)");
    Step();
    EXPECT_EQ(body->transform().GetChildCount(), 0);
}

TEST_F(UtilTest, FindsWhatLiesUnderAScreenPoint) {
    // Without a camera in the scene the answer is false, not an error.
    RunLua("check(Util.TouchObjectbyName(Vector2.zero, 'Crate'), false)");
    Make(R"({"tag": "MainCamera", "Camera": {}})");
    Make(R"({"name": "Crate", "position": [0, 0, 5], "BoxCollider": {}})");
    RunLua(R"(
        local middle = Vector2.New(Screen.width / 2, Screen.height / 2)
        assert(Util.TouchObjectbyName(middle, "Crate") and not Util.TouchObjectbyName(middle, "crate"))
    )");
}

}  // namespace
