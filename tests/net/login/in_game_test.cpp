/*
 * Plays with a role that is already in the game, while the tests cut the connection, broadcast
 * values, pay or press Escape. The results are read in three places: in Lua globals that the test
 * scripts fill, in the packets the game server received, and in `sentToSdk`, which holds what the
 * channel's SDK was called with. Most waits go by log lines or Lua conditions, as both the client
 * and the servers advance with the frames.
 */
#include "launch/config/product_config.h"
#include "net/link/net.h"
#include "net/login/login_fixture.h"
#include "net/wire/packet.pb.h"

using namespace engine;
using namespace Packet;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class InGameTest : public LoginTest {
protected:
    InGameTest() {
        // Connected before StartInGame, so that the reports made while the role is created and
        // enters are recorded too.
        Sdk().Called.Connect([this](const std::string& method, const ChannelActivity::Arguments& arguments) {
            if (arguments.empty()) return;
            Json map = Json::parse(std::get<std::string>(arguments.front()));
            // The marker key must come first. It is taken off so that the tests can compare the
            // remaining text, whose key order is kept.
            EXPECT_EQ(map.begin().key(), "data_ins_key");
            map.erase("data_ins_key");
            sentToSdk[method].push_back(ToJsonText(map));
        });
        StartInGame();
    }

    // Broadcasts a single key with its value. Works for any message that has a source and a list
    // of such entries.
    template <class Sync>
    void SyncValue(int id, std::uint32_t key, std::int64_t value, int source) {
        Sync sync;
        sync.set_source(source);
        auto& entry = *sync.add_values();
        entry.set_key(key);
        entry.set_value(value);
        servers.game.Broadcast(id, sync);
    }

    std::map<std::string, std::vector<std::string>> sentToSdk;
};

TEST_F(InGameTest, ScriptCallsCrossARefusedReconnectAndTheWrapOnceAndInOrder) {
    // Brings the 16-bit sequence number close to its end. 65,536 less 65,450 leaves 86, minus what
    // the login has used, so the script calls below soon pass it.
    for (int i = 0; i < 65'450; ++i) Net::Instance()->Send(SERVER_PING, ServerPing(), false);
    // Sends one numbered call a frame and checks that the echoes count up by one, so a lost,
    // doubled or swapped call fails at once. The leading zero byte shows that payloads are not cut
    // at it.
    RunLua(R"(
        sent, echoed, isCalling = 0, 0, true
        EventManager.AddListener("OnServerCall", function(payload)
            echoed = echoed + 1
            check(payload, "\0" .. echoed)
        end)
        UpdateBeat:Add(function()
            if not isCalling then return end
            sent = sent + 1
            LuaHelper.GetMe():CallServerScript("\0" .. sent)
        end))");
    AwaitLua("echoed > 10");

    // The log may hold such lines already, so the wait below asks for one more than now. A second
    // attempt means that the first has failed.
    const int attempts = log.Count("第2次尝试连接");
    servers.game.StopListening();
    servers.game.DropConnections();
    AwaitLog("第2次尝试连接", attempts + 1);
    // The script goes on calling while there is no connection, so calls pile up that must be
    // delivered after the relogin.
    RunFor(0.5);
    servers.game.Listen();
    AwaitLog("游戏服务器重新验证成功");
    RunFor(0.2);
    // Without this the two counters would chase each other, as a new call leaves in each frame.
    RunLua("isCalling = false");
    AwaitLua("echoed == sent");

    const auto calls = Received(SCRIPTCALL_NTF);
    EXPECT_EQ(static_cast<int>(calls.size()), Eval("sent").AsInt());
    // A last number below the first shows that the count has wrapped.
    EXPECT_LT(calls.back()._head._seq, calls.front()._head._seq);
    // Index 1 is the relogin, as index 0 came from entering the game.
    EXPECT_EQ(Received(TOKEN_LOGIN_REQ).at(1)._head._seq, 1);
}

TEST_F(InGameTest, ALossRightAfterAReloginBringsAnother) {
    servers.game.DropConnections();
    AwaitLog("游戏服务器重新验证成功");
    // Cuts the new connection without another wait, right after the success was logged.
    Net::Instance()->Disconnect();
    AwaitLog("游戏服务器重新验证成功", 2);
}

TEST_F(InGameTest, AReloginDoesNotOutliveTheReturnToTheLauncher) {
    servers.game.StopListening();
    servers.game.DropConnections();
    AwaitLog("游戏服务器重新连接中");
    RunLua("LoginManager.Instance:JumpToCheckUpdate()");
    // Counted after the jump, so that attempts made before it do not matter. The text fits an
    // attempt of any number.
    const int attempts = log.Count("次尝试连接");
    AwaitLoginScreen();
    RunFor(20);
    EXPECT_EQ(log.Count("次尝试连接"), attempts);
    EXPECT_FALSE(GameObject::Find("Buttons/Ok"));
}

TEST_F(InGameTest, ValuesReachTheScriptsAsChangesAndALevelUpReachesTheChannel) {
    RunLua(R"(
        changes = {}
        local function note(_, key, change, source) table.insert(changes, key .. ":" .. tostring(change) .. ":" .. source) end
        EventManager.AddListener("OnPlayerValueChange", note)
        EventManager.AddListener("OnGuildValueChange", note))");
    PlayerVarsSync vars;
    // The upper 32 bits and the lower 32 bits become the two arguments of GetVar, here 1 and 2.
    vars.add_vars()->set_key((1ULL << 32) + 2);
    vars.mutable_vars(0)->set_value(9);
    servers.game.Broadcast(PLAYER_VARS_SYNC, vars);
    SyncValue<PlayerValuesSync>(PLAYER_VALUES_SYNC, 5, 3, 7);
    // The same value again must give neither a change nor another report.
    SyncValue<PlayerValuesSync>(PLAYER_VALUES_SYNC, 5, 3, 7);
    // With source -1 the value is stored without an event. The next change shows that it was
    // stored: the maximum less the minimum wraps round to -1, giving "1:-1:0".
    SyncValue<GuildValuesSync>(GUILD_VALUES_SYNC, 1, INT64_MIN, -1);
    SyncValue<GuildValuesSync>(GUILD_VALUES_SYNC, 1, INT64_MAX, 0);
    AwaitLua("#changes >= 2");
    // Key 5 went from 1 to 3, hence the change of 2. The guild's value can be read through the
    // player only while a guild id is set, and after leaving it reads 0 and not the old maximum.
    RunLua(R"(
        check(table.concat(changes, " "), "5:2:7 1:-1:0")
        local me = LuaHelper.GetMe()
        check(me:GetVar(1, 2), 9)
        check(me:GetMyGuild(), nil)
        me:SetGuildId(4)
        check(tostring(me:GetMyGuild():GetValue(1)), "9223372036854775807")
        me:SetGuildId(0)
        check(LuaHelper.GetMyGuild():GetValue(1), 0))");

    const auto& reports = sentToSdk["SubmitGameData"];
    ASSERT_EQ(reports.size(), 3U);
    EXPECT_THAT(reports[0], HasSubstr(R"({"data_type":"2",)"));
    EXPECT_THAT(reports[1], HasSubstr(R"({"data_type":"1",)"));
    // The dots at both ends stand for the braces, which have a meaning of their own in a regular
    // expression. The level 3 is the value synced above.
    EXPECT_THAT(
        reports[2],
        testing::MatchesRegex(
            R"(."data_type":"3","user_id":"","user_name":"","session_id":"","server_id":"1",)"
            R"("server_name":"Willow Vale","role_id":"1152921504606846978","role_name":"Ann","role_level":"3",)"
            R"("role_levelup_time":"[0-9]{10}","role_create_time":"[0-9]{10}","role_power":"0","vip_level":"0",)"
            R"("party_name":"","saved_balance":"0","coin_num":"100","extra_params":"0".)"));
}

TEST_F(InGameTest, PaymentsGoOutInOrderAndTheirResultsReachTheScript) {
    ProductConfig::hasSeverConfig = false;
    RunLua(R"(
        results = {}
        item = [[{"pay_type":1,"item_local_id":7,"id":"gems","amount":0.99,"desc":"d","ratio":10,"type":1,"count":60,
                  "name":"Gems","cp_order":"o1"}]]
        LuaHelper.PayItem(item, function(result) table.insert(results, result) end))");
    for (const int code : {502, 501, 503}) Sdk().Notify("NotifyPayResult", code);
    Step();
    // Pay type 3 is sent with the buyer's data alone, while the list and the unreadable price send
    // nothing. The parentheses round gsub drop its second result, which would otherwise be passed
    // on as the callback.
    RunLua(R"(
        check(table.concat(results), "0211")
        LuaHelper.PayItem('{"pay_type":"3"}', print)
        LuaHelper.PayItem("[1]", print)
        LuaHelper.PayItem((item:gsub("0.99", '"dear"')), print))");
    EXPECT_EQ(log.TakeErrors("商品价格获取失败"), 1);
    EXPECT_THAT(ErrorOf(R"(LuaHelper.PayItem('{"pay_type":"1"}', print))"), HasSubstr("item_local_id"));

    const std::string buyer =
        R"("server_id":"1","server_name":"Willow Vale","user_id":"",)"
        R"("role_id":"1152921504606846978","role_name":"Ann","role_level":"1","saved_balance":"0")";
    // The count of 60 appears three times: as item_count, as coin_num and in front of the name.
    const std::string item =
        R"("item_local_id":"7","real_price":"0.99","item_desc":"d","ratio":"10","item_count":"60",)"
        R"("coin_num":"60","item_name":"60Gems","vip_level":"0","bill_number":"o1","cp_callback_url")";
    EXPECT_THAT(
        sentToSdk["PayItem"],
        ElementsAre(testing::AllOf(HasSubstr(R"({"pay_type":"1",)" + buyer + R"(,"item_id":"gems")"), HasSubstr(item)),
                    R"({"pay_type":"3",)" + buyer + "}"));
}

TEST_F(InGameTest, EscapeAsksTheChannelAndThenThePlayerBeforeQuitting) {
    // The comma between the two fields is missing on purpose. The error may say that the text is
    // no JSON object, but must not quote it, as it holds a session id.
    GameObject::Find("sdk_receiver")->SendMessage("NotifyExitGame", R"({"session_id":"hidden" "result_code":401})");
    EXPECT_EQ(log.TakeErrors("no JSON object"), 1);
    EXPECT_FALSE(log.Has("hidden"));

    InputFeed::KeyDown(KeyCode::Escape);
    AnswerBox("Leave the game?");
    EXPECT_TRUE(Engine::Get().IsQuitRequested());
}

}  // namespace
