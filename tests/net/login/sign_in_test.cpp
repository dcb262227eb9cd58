/*
 * Plays the way from the login screen into the game, by password, by channel and in origin mode,
 * together with its refusals, queues, notices and stored records. Most tests change the servers or
 * the server list, call Start, tap through the panels and then look at objects, log lines or
 * received packets. Log counts add up over a whole test, so a second entry into the game is
 * awaited with a count of 2. Two groups at the end need no client and run on the bare engine.
 */
#include "launch/client.h"
#include "launch/notices/notice_config.h"
#include "net/link/packet_handler.h"
#include "net/login/connecting_wait.h"
#include "net/login/login_fixture.h"
#include "net/login/login_manager.h"
#include "net/login/login_record.h"
#include "net/login/role_controller.h"
#include "net/sdk/panels/login_queue_ui.h"
#include "net/sdk/panels/ui_login_server_option.h"
#include "net/sdk/panels/ui_server_item.h"
#include "net/wire/packet.pb.h"
#include "platform/os/device.h"
#include "platform/os/preferences.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/text/text.h"
#include "support/render/render_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

TEST_F(LoginTest, APasswordLeadsThroughANewRoleIntoTheGameAndAKickBackToASecondLogin) {
    // Registers the account with its password beforehand, so that "wrong" can be refused.
    servers.accounts.SignIn("ann", "open sesame");
    Start();
    Capture("Login");
    Tap("SignIn/Submit");
    AnswerBox("Please enter an account");
    SignInWithPassword("wrong");
    AnswerBox("password is wrong");

    Tap("Zones/2");
    EXPECT_EQ(UIServerItem::serverItemId, 2);
    SignInWithPassword("open sesame");
    Tap("Ready/Enter");
    // No name has been typed yet, so the server's or client's refusal has to leave the panel
    // usable for the next try.
    Tap("Window/Create");
    AnswerBox("That name cannot be used");
    Capture("CreateRole");
    CreateRole("Ann");
    Object("UI_Menu_Panel");
    RunLuaRoutine("Stages.Wait()");
    // The ids are 2^60 + 1 and 2^60 + 2. A double cannot hold either exactly, so they are compared
    // as text to show that no digit was lost on the way to Lua.
    RunLua(R"(
        check(tostring(LoginManager.Instance.Accid), "1152921504606846977")
        check(tostring(LuaHelper.GetMe().Id), "1152921504606846978")
        check(LuaHelper.GetMe():GetValue(2), 100))");
    EXPECT_THAT(Preferences::GetString("LoginRecord"),
                testing::StartsWith(R"([{"zone":2,"level":1,"id":1152921504606846978,"nickname":"Ann","timestamp":)"));
    // The password is remembered, as the second login below uses it, but its text may appear
    // neither in the preferences nor in the log.
    EXPECT_THAT(Preferences::GetString("Password"), testing::Not(HasSubstr("sesame")));
    EXPECT_FALSE(log.Has("sesame"));

    Packet::LogoutNtf kick;
    kick.set_reason(Packet::LogoutNtf::LOGOUT_KICKOUT);
    // The notice has to go out before the connection drops. It turns the loss into a return to the
    // login screen, where a bare loss would start a reconnect.
    servers.game.Broadcast(Packet::LOGOUT_NTF, kick);
    servers.game.DropConnections();
    AnswerBox("removed from the game");
    AwaitLoginScreen();
    EXPECT_FALSE(log.Has("游戏服务器重新连接中"));

    Tap("SignIn/Submit");  // with the remembered zone, account and password
    AwaitText("Welcome back, Ann");
    // No role is created this time, since the account already has one in the remembered zone.
    Tap("Ready/Enter");
    AwaitLog("进入游戏成功", 2);
}

// A zone group's toggle sounds once: the group option clicks and keeps the group's number, and the panel adds nothing.
TEST_F(LoginTest, AZoneGroupShowsItsZonesWithOneClick) {
    Start();
    // Wraps the script's sound function in a counter and still calls the original.
    RunLua(R"(
        scriptClicks = 0
        local press = Audio.PressButtonSound
        Audio.PressButtonSound = function() scriptClicks = scriptClicks + 1; press() end)");
    Tap("Groups/2");
    Object("Zones/4");
    EXPECT_FALSE(GameObject::Find("Zones/1"));
    EXPECT_EQ(UILoginServerOption::serverOptionId, 2);
    Tap("Zones/4");
    // This one click belongs to the zone. The group tapped before it must not have added to the
    // script's count, because its sound comes from the group option.
    AwaitLua("scriptClicks == 1");
    Tap("Groups/1");
    Object("Zones/1");
    // Leaves time for a wrong click from the second group tap to be counted.
    RunFor(0.1);
    EXPECT_TRUE(Eval("scriptClicks == 1").IsTruthy());
}

TEST_F(LoginTest, TheChannelSignsInAndItsAccountSwitchLeadsToTheLauncher) {
    Start();
    // Makes the channel's login fail, which must bring the login screen back to a state where the
    // same button works again.
    Sdk().resultCodes["Login"] = 201;
    Tap("SignIn/Channel");
    AwaitLog("CallLuaFunction > UpdateLoginUI");
    Sdk().resultCodes.clear();
    Tap("SignIn/Channel");
    Tap("UI_ServerNotice2_Panel/Dialog/Go");
    Tap("Ready/Enter");
    CreateRole("Bo");
    RunLuaRoutine("Stages.Wait()");

    Sdk().Notify("NotifyRelogin", 100);
    AwaitLoginScreen();
    // The account switch has to log out of the game server, and only once.
    EXPECT_EQ(Received(Packet::LOGOUT_REQ).size(), 1U);
    Tap("SignIn/Channel");
    Tap("Ready/Enter");
    AwaitLog("进入游戏成功", 2);
    EXPECT_FALSE(log.Has(Sdk().sessionId));
}

TEST_F(LoginTest, InOriginModeOneStepDoesBothLoginsByChannelOrByPassword) {
    UseOriginMode();
    Start();
    Tap("UI_ServerNotice2_Panel/Dialog/Go");
    Tap("Ready/Enter");
    Object("UI_CreateRole_Panel");
    // Nobody typed an account, so the channel's login leaves this placeholder.
    EXPECT_EQ(Eval("LoginManager.Instance.Account").AsString(), "undefined");

    RunLua("LoginManager.Instance:SwitchAccount()");
    AnswerBox("Switch to another account?");
    AwaitLoginScreen();
    Tap("Ready/Back");
    // Leads straight to role creation without a tap on Ready/Enter, as this one step covers the
    // account and the game server.
    SignInWithPassword("secret");
    CreateRole("Ann");
}

TEST_F(LoginTest, OverloadedServersArePassedOverAndTheQueueCountsDownOrIsLeft) {
    devserver::GameServer busy(servers.accounts, kKey, 0);
    busy.isOverloaded = servers.game.isOverloaded = true;
    // The first zone now has two game servers, both overloaded. The list has to be changed before
    // Start, which writes it to the mirror.
    serverList["games"][0]["urls"].push_back(busy.GetUrl());
    // `busy` is not among the servers that Start polls. Declared after it, this connection ends
    // first, so no frame can poll a server that is gone.
    const ScopedConnection polling = Engine::On(Phase::BeginFrame).Connect([&] { busy.Poll(); });
    Start();
    SignInWithPassword("secret");
    Tap("Ready/Enter");
    AnswerBox("too busy");
    // One line for each server, so the second was tried after the first had refused.
    EXPECT_EQ(log.Count("超过负载"), 2);

    servers.game.isOverloaded = false;
    servers.game.queueLength = 4;
    Tap("Ready/Enter");
    AwaitText("queue: 4");
    Capture("LoginQueue");
    AwaitText("queue: 3");
    Tap("Dialog/Leave");
    // Leaving the queue has to tell the server, not just close the panel.
    Await([&] { return Received(Packet::LOGOUT_REQ).size() == 1; });
    EXPECT_FALSE(GameObject::Find("UI_LoginQueue_Panel"));

    servers.game.queueLength = 1;
    Tap("Ready/Enter");
    Object("UI_CreateRole_Panel");
    // One end comes from leaving the first queue and the other from getting through the second.
    EXPECT_EQ(log.Count("游戏排队结束"), 2);
}

TEST_F(LoginTest, AReadyNoticeLeftFromBeforeDoesNotSkipTheNextQueue) {
    Start();
    LoginManager::Instance()->ReadyToEnterGame();  // as one that came just before a logout
    servers.game.queueLength = 2;
    SignInWithPassword("secret");
    Tap("Ready/Enter");
    // If the early notice still counted, the client would enter at once and this text would not
    // appear.
    AwaitText("queue: 2");
    Object("UI_CreateRole_Panel");
}

TEST_F(LoginTest, ARefusedRoleListLiftsTheWaitAndLetsThePlayerGoBack) {
    servers.game.isListingRefused = true;
    Start();
    SignInWithPassword("secret");
    Tap("Ready/Enter");
    AwaitLog("列举角色失败，未知错误");
    Await([] { return !GameObject::Find("UI_NetConnecting_Panel"); });
    // A refused list is not an empty one. Taking it for empty would offer to create a role.
    EXPECT_FALSE(GameObject::Find("UI_CreateRole_Panel"));
    EXPECT_THAT(Received(Packet::ENTERROLE_REQ), testing::IsEmpty());
    Tap("Ready/Back");
    Object("SignIn/Submit");
}

TEST_F(LoginTest, AQueuePanelThatArrivesAfterTheQueueHasEndedIsClosed) {
    Start();
    LoginQueueUI::Instance().ShowLoginQueueUI("late", nullptr);
    // Comes in the same frame as the call to show the panel, before it has arrived. The second
    // that follows gives it time to turn up and be closed.
    LoginQueueUI::Instance().CloseNoticeUI();
    RunFor(1);
    EXPECT_FALSE(GameObject::Find("UI_LoginQueue_Panel"));
}

TEST_F(LoginTest, ASuccessWithoutATokenIsAnUnknownErrorWhateverWasRefusedBefore) {
    devserver::PacketServer odd(kKey, 0);
    // Answers whatever arrives with an empty body, which parses as a LoginRep with default values
    // and so carries no token.
    odd.Received.Connect([&](auto&) { odd.GetPeers().back()->Send({{Packet::LOGIN_REP, 1, 1}, {}}); });
    const ScopedConnection polling = Engine::On(Phase::BeginFrame).Connect([&] { odd.Poll(); });
    servers.accounts.SignIn("ann", "secret");
    Start();
    // Leaves an error behind, so that the check at the end can tell whether the next answer has
    // replaced it.
    SignInWithPassword("wrong");
    AnswerBox("password is wrong");

    Client::LoginUrls = {odd.GetUrl()};
    SignInWithPassword("secret");
    AnswerBox("Something went wrong");
    RunLua("check(LoginManager.Instance.errorcode_verify, 2) check(LoginManager.Instance.Accid, 0)");
}

TEST_F(LoginTest, ASignatureAndRoleNamesThatAreNotUtf8SignInAndTheTokenGoesBackByteForByte) {
    // The length is needed because of the zero byte: three raw bytes and seven characters make 10.
    const std::string signature("\xFF\0\xC3(signed", 10);
    devserver::Account& account = *servers.accounts.SignIn("ann", "secret");
    account.signature = signature;
    Start();
    // With a role already in the chosen zone, Ready/Enter leads into the game without the creation
    // panel.
    servers.accounts.CreateRole(account, Client::Zone, "Ann\xFF\xC3", 1);
    SignInWithPassword("secret");
    AwaitLog("AccountLoginOk");
    // Fetches the roles before entering, so that the odd name passes through the role list as well
    // as through the game.
    RunLua("LoginManager.Instance:LoginRolesSync()");
    AwaitLog("RolesSyncOk");
    Tap("Ready/Enter");
    AwaitLog("进入游戏成功");
    // \255\195 is Lua's decimal form of the bytes FF C3. The scripts must see them unchanged,
    // while only the drawn text gets replacement marks.
    RunLua(R"(
        check(LoginManager.Instance.RoleList[0].nickname, "Ann\255\195")
        check(LuaHelper.GetMe().NickName, "Ann\255\195"))");
    RunLuaRoutine("Stages.Wait()");
    AwaitText("Ann\xFF\xC3");  // over the player's head in the town, with replacement marks
    Capture("NameNotUtf8");

    const auto logins = Received(Packet::TOKEN_LOGIN_REQ);
    ASSERT_EQ(logins.size(), 1U);
    Packet::TokenLoginReq login;
    // Parses the packet as the server received it, so the comparison covers the bytes that really
    // crossed the socket.
    ASSERT_TRUE(login.ParseFromString(ToText(logins[0]._body)));
    EXPECT_EQ(login.token().signature(), signature);
}

TEST_F(LoginTest, AnAnswerThatCannotBeReadIsLoggedWithItsIdAndEndsWhatWaitsForIt) {
    // No answer has a result code 7, so each of them fails as a whole.
    const Bytes unreadable = {0x08, 0x07};
    devserver::PacketServer odd(kKey, 0);
    odd.Received.Connect([&](const devserver::PacketData& packet) {
        if (packet._head._id == Packet::LOGIN_REQ) odd.GetPeers().back()->Send({{Packet::LOGIN_REP, 1, 1}, unreadable});
    });
    const ScopedConnection polling = Engine::On(Phase::BeginFrame).Connect([&] { odd.Poll(); });
    Start();
    Client::LoginUrls = {odd.GetUrl()};
    SignInWithPassword("secret");
    AnswerBox("Something went wrong");
    EXPECT_EQ(log.TakeErrors("Packet.LoginRep of packet 4 has an unknown code"), 1);
    // The wait has to end through the failed answer itself and not by running into the timeout.
    EXPECT_FALSE(log.Has("登录服务器验证超时"));

    const auto isWaiting = [] { return static_cast<bool>(GameObject::Find("UI_NetConnecting_Panel")); };
    // Hands the bytes straight to the packet handlers, without a server. The connecting panel must
    // be up beforehand and gone afterwards, or the player would be stuck behind it.
    const auto answerUnreadably = [&](std::uint16_t id) {
        Await(isWaiting);
        KavoGame::Network::PacketHandlerFactory::Process(id, unreadable);
        Await([&] { return !isWaiting(); });
    };
    RoleController::Instance()->ListRole();
    answerUnreadably(Packet::LISTROLE_REP);
    RoleController::Instance()->CreateRole("Ann", 1);
    answerUnreadably(Packet::CREATEROLE_REP);
    AnswerBox("could not be created");
    ConnectingWait::Show();  // as while the chosen role is entered
    answerUnreadably(Packet::ENTERROLE_REP);
    AwaitText("Something went wrong");
    // One each for the role list, the creation and the entering. The login's error was taken out
    // above.
    EXPECT_EQ(log.TakeErrors("has an unknown code"), 3);
}

TEST_F(LoginTest, ANetworkFailureOffersARetryAndTheRolesCanBeSynced) {
    servers.accounts.CreateRole(*servers.accounts.SignIn("ann", "secret"), 7, "Ann", 1);
    Start();
    // Without a URL the login cannot reach a server, which brings up the box that offers the
    // retry.
    Client::LoginUrls = {};
    SignInWithPassword("secret");
    AwaitText("cannot be reached");

    Client::LoginUrls = {servers.login.GetUrl()};
    RunLua("LoginManager.Instance.NeedUpdateRoleListFromServer = true");
    // The retry uses the account and password typed before, now with a URL that works.
    Tap("Buttons/Ok");
    AwaitLog("RolesSyncOk");
    // The synced roles show up in the list from the server but not among the local records. A
    // script may also pass a plain table with nothing but an id as the answer to a role listing.
    RunLua(R"(
        check(tostring(LoginManager.Instance.RoleList[0].id), "1152921504606846978")
        check(LoginRecord.GetFromServer(false)[0].nickname, "Ann")
        check(#LoginRecord.GetAllRecord(true), 0)
        RoleController.Instance:OnListRoleResponse({ { id = LoginManager.Instance.RoleList[0].id } })
        check(tostring(LuaHelper.GetMe().Id), "1152921504606846978"))");
}

TEST_F(LoginTest, TheNoticeIsAListOfPiecesWhoseLinksOpen) {
    std::vector<std::string> opened;
    // Collects the links, so that no browser is opened.
    Device::Get().urlOpener = [&](const std::string& url) { opened.push_back(url); };
    Start();
    Tap("UI_Login_Panel/Notice");
    const Ref<GameObject> list = Object("List/Items");
    RunFor(0.5);
    Capture("LoginNotice");
    const auto items = list->GetComponentsInChildren<Text>();
    ASSERT_EQ(items.size(), 3U);

    // Aims 250 to the left of the third piece's centre, where its link lies. A click on the centre
    // would not test the same spot.
    Click(CenterOf(items[2]->gameObject()) - Vector2(250, 0));
    EXPECT_THAT(opened, ElementsAre("https://example.org/news"));
    Tap("Dialog/Go");
    EXPECT_FALSE(GameObject::Find("UI_ServerNotice2_Panel"));
}

TEST_F(LoginTest, AScriptsNoticeButtonDoesOnlyItsOwnActionAndACustomNoticeItsLink) {
    std::vector<std::string> opened;
    Device::Get().urlOpener = [&](const std::string& url) { opened.push_back(url); };
    Start();
    // This notice has a link of its own, which the script's button must not open: the list of
    // opened links stays empty below.
    NoticeConfig::Instance().Load(AsBytes(R"([{"type": 3, "show": 1, "skip": 1, "content": "Welcome!",
        "btntext": "Visit", "url": "https://example.org/news"}])"));
    RunLua(R"(LuaHelper.OpenNoticeInGame("Got it"))");
    AwaitText("Got it");
    AwaitText("Welcome!");
    Tap("UI_ServerNotice2_Panel/Dialog/Go");
    Await([] { return !GameObject::Find("UI_ServerNotice2_Panel"); });
    EXPECT_THAT(opened, ElementsAre());

    NoticeConfig::Instance().ShowNoticeUICustom("Resting", "Back soon", "More", "https://example.org/more", {}, false);
    AwaitText("Back soon");
    Tap("UI_ServerNotice2_Panel/Dialog/Go");
    EXPECT_THAT(opened, ElementsAre("https://example.org/more"));
    // Gives the panel time to close if the button did close it.
    RunFor(0.5);
    EXPECT_TRUE(GameObject::Find("UI_ServerNotice2_Panel")) << "without skip the button leaves it open";
    NoticeConfig::Instance().CloseNoticeUI();
    Await([] { return !GameObject::Find("UI_ServerNotice2_Panel"); });
}

using LoginRecordTest = EngineTest;

TEST_F(LoginRecordTest, DuplicatesAndUnreadableRecordsAreDroppedAndTheRestSurvivesARestart) {
    // Four entries, of which one survives. The one without a zone and the bare 7 are unreadable
    // and logged. The second for zone 3 is dropped without an error, so the first one's level 4
    // stays.
    Preferences::SetString("LoginRecord", R"([{"zone":3,"level":4},{"level":1},7,{"zone":3,"level":9}])");
    LoginRecord::AddRecord(5);
    EXPECT_EQ(log.TakeErrors("unreadable record"), 2);
    EXPECT_EQ(Preferences::GetString("LoginRecord"),
              R"([{"zone":3,"level":4,"id":0,"nickname":null,"timestamp":0,"accid":null},)"
              R"({"zone":5,"level":1,"id":0,"nickname":null,"timestamp":0,"accid":"0"}])");

    // Clears what was held in memory, so the record of zone 5 can only come from the preferences.
    RestartEngine();
    LoginRecord::UpdateInfo(5, 2, 77, "Ann");
    EXPECT_EQ(LoginRecord::GetRecord("anyone", 5)->ToString(),
              "[LoginRecord]Data: zone[5],level[2],id[77],nickname[Ann],timestamp[1767268800],accid[0]");

    // A list that is broken as a whole counts as empty and costs one error, where single bad
    // entries cost one each.
    Preferences::SetString("LoginRecord", "[{");
    LoginRecord::ResetRecord();
    EXPECT_THAT(LoginRecord::GetAllRecord(true), ElementsAre());
    EXPECT_EQ(log.TakeErrors("reading the stored list"), 1);
}

using ServerGroupTest = EngineTest;

TEST_F(ServerGroupTest, TheGroupSwitchedOnLastIsKeptAndAnUnnumberedOneChangesNothing) {
    // The object's name is what gives the group its number, so "More" has none.
    const auto addToggle = [this](const std::string& name) {
        return Make(R"({"name": ")" + name +
                    R"(", "components": [{"type": "Toggle"}, {"type": "UILoginServerOption"}]})")
            ->GetComponent<Toggle>();
    };
    const Ref<Toggle> second = addToggle("2");
    const Ref<Toggle> fifth = addToggle("5");
    const Ref<Toggle> unnamed = addToggle("More");
    second->SetIsOn(true);
    fifth->SetIsOn(true);
    EXPECT_EQ(UILoginServerOption::serverOptionId, 5);
    // Switching a toggle off must not report its group, or 2 would replace the 5 chosen last.
    second->SetIsOn(false);
    unnamed->SetIsOn(true);
    EXPECT_EQ(UILoginServerOption::serverOptionId, 5);
}

}  // namespace
