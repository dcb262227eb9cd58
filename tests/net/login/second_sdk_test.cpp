/*
 * Feeds JSON results to the second SDK's event handler, as the channel would, and checks which
 * listener callback each one sets off. The listener is a component that the SDK is given by type,
 * and it notes the last callback in `heard`. The last test sends analytics events and reads the
 * outcome from the log.
 */
#include "net/sdk/second_sdk/kavo_sdk.h"
#include "net/sdk/second_sdk/kavo_sdk_listener.h"
#include "net/sdk/talking_data_mgr.h"
#include "support/engine/engine_test.h"

using namespace engine;

namespace {

// Each callback leaves a different text, so a result that is passed to the wrong one shows up.
struct RecordingListener : kavosdk::KavoSDKListener {
    void OnInitSuccess() override { heard = "ready"; }
    void OnInitFailure(Text msg) override { heard = "not ready " + msg; }
    void OnLoginSuccess(Text uid, Text token, Text data) override { heard = "in " + uid + token + data; }
    void OnLoginFailure(Text msg) override { heard = "not in " + msg; }
    void OnReLoginSuccess(Text uid, Text, Text) override { heard = "in again " + uid; }
    void OnReLoginFailure(Text) override { heard = "not in again"; }
    void OnLogoutSuccess() override { heard = "out"; }
    void OnLogoutFailure(Text) override { heard = "not out"; }
    void OnPaySuccess() override { heard = "paid"; }
    void OnPayFailure(Text) override { heard = "not paid"; }
    void OnExitConfirm() override { heard = "exit"; }
    void OnGameExit() override { heard = "own exit"; }
    void OnExitCancel() override { heard = "no exit"; }
    void OnExtraEventFinished(Text eventName, Text eventMsg) override { heard = eventName + eventMsg; }

    std::string heard;
};

// Makes the type known by name, which the lookup for SetListener relies on.
const RegisterComponent<RecordingListener> kRecordingListenerType("RecordingListener");

using SecondSdkTest = EngineTest;

TEST_F(SecondSdkTest, TheListenerHearsEachResultAsItsOperation) {
    kavosdk::KavoSDK::Inst().InitSDK();
    // Without a listener InitSDK only logs an error, and it can be called again once one is set.
    EXPECT_EQ(log.TakeErrors("You haven't set KavoSDKListener"), 1);
    kavosdk::KavoSDK::Inst().SetListener(*ComponentType::Find("RecordingListener"));
    kavosdk::KavoSDK::Inst().InitSDK();

    const Ref<GameObject> handler = GameObject::Find("KavoSDKEventHandler");
    // Result codes may be numbers or strings, as 100 and "100" show. A code that the exit handler
    // does not know calls nothing, hence the empty text.
    const std::array<const char*, 3> cases[] = {
        {"InitHandler", R"({"result_code":101,"result_msg":"m"})", "not ready m"},
        {"LoginHandler", R"({"result_code":"100","user_id":"u","access_token":"t","extra_params":"x"})", "in utx"},
        {"ReloginHandler", R"({"result_code":100,"user_id":"u"})", "in again u"},
        {"PayHandler", R"({"result_code":502})", "not paid"},
        {"ExitHandler", R"({"result_code":403})", "own exit"},
        {"ExitHandler", R"({"result_code":100})", ""},
        {"ExtraEventHanler", R"({"event_name":"a","event_msg":"b"})", "ab"},
    };
    for (const auto& [method, result, expected] : cases) {
        handler->SendMessage(method, result);
        // Emptied after each case, or a case that calls nothing would still see the text of the
        // one before.
        EXPECT_EQ(std::exchange(handler->GetComponent<RecordingListener>()->heard, ""), expected) << method;
    }
}

TEST_F(SecondSdkTest, AnalyticsEventsFallBackToOneForNumbersThatDoNotParse) {
    // The count 3 is taken as it is. The price "dear" is no number, so it becomes 1.0 with an
    // error, and the event still goes out.
    TalkingDataMgr::SetEvent("10002", R"({"item_name":"tea","item_number":3,"price":"dear"})");
    EXPECT_TRUE(log.Has(R"(Purchase {"item":"tea","count":3,"price":1.0})"));
    EXPECT_EQ(log.TakeErrors("获取购买物品价格失败"), 1);

    TalkingDataMgr::SetEvent("42", "[]");
    EXPECT_EQ(log.TakeErrors("自定义打点事件42数据源异常"), 1);
}

}  // namespace
