/*
 * Checks how managers are kept by name, how messages find their receivers and how timed work runs.
 * The facade puts managers on or below the object named GameManager, so the fixture makes that
 * first. A message goes to a command registered for its name, or else to the views that asked for
 * it.
 */
#include "core/framework/app_facade.h"
#include "core/framework/controller.h"
#include "core/framework/main.h"
#include "core/framework/timer_manager.h"
#include "core/framework/view.h"
#include "support/engine/engine_test.h"

namespace {

using namespace OrvoFramework;
using testing::ElementsAre;

struct RecordingView : View {
    void OnMessage(IMessage& message) override { heard->push_back(message.ToString()); }

    // Must be set before the first message. The list belongs to the test and has to outlive the
    // view's last message.
    std::vector<std::string>* heard = nullptr;
};

struct Ticker : Component, ITimerBehaviour {
    void TimerUpdate() override {}
};

class FacadeTest : public EngineTest {
protected:
    Ref<GameObject> home = GameObject::Create("GameManager");
    AppFacade& facade = AppFacade::Instance();
};

TEST_F(FacadeTest, AdoptsAManagerThatExistsAndKeepsTheFirstOfAName) {
    const auto existing = GameObject::Create("Elsewhere")->AddComponent<TimerManager>();
    EXPECT_EQ(facade.AddManager<TimerManager>("Timers"), existing);
    EXPECT_EQ(existing->transform().GetParent(), &home->transform());
    EXPECT_EQ(&facade.AddManager<View>("View")->gameObject(), home.Get());

    // The name is taken, so this is ignored. The request for a View below throws because a
    // TimerManager is still stored there.
    facade.AddManager("Timers", std::make_shared<int>(1));
    facade.AddManager("Number", std::make_shared<int>(2));
    EXPECT_EQ(*facade.GetManager<int>("Number"), 2);
    EXPECT_THROW(facade.GetManager<View>("Timers"), Error);
    EXPECT_FALSE(facade.GetManager<View>("Unknown"));

    facade.RemoveManager("Timers");
    Step();
    EXPECT_FALSE(existing);
}

TEST_F(FacadeTest, AMessageReachesItsCommandOrElseEachLiveViewOnce) {
    std::vector<std::string> heard;
    const auto view = home->AddComponent<RecordingView>();
    view->heard = &heard;
    Controller::Instance().RegisterViewCommand(*view, {"Ping", "Ping", "Taken", "Dropped"});
    Controller::Instance().RemoveViewCommand(*view, {"Dropped", "NeverThere"});
    facade.RegisterCommand("Taken", [&] {
        heard.push_back("command");
        return std::make_unique<ControllerCommand>();
    });

    for (const char* name : {"Ping", "Taken", "Dropped"}) facade.SendMessageCommand(name, 7);
    engine::Destroy(view);
    Step();
    facade.SendMessageCommand("Ping");
    // Ping was registered twice and heard once, Taken went to the command and not to the view as
    // well, Dropped reached nobody, and the last Ping came after the view was gone.
    EXPECT_THAT(heard, ElementsAre("Notification Name: Ping\nBody:7\nType:null", "command"));
}

TEST_F(FacadeTest, TheTimerManagerRunsItsEntriesOnceASecond) {
    const auto timers = home->AddComponent<TimerManager>();
    const auto info = std::make_shared<TimerInfo>("Ticker", home->AddComponent<Ticker>());
    timers->AddTimerEvent(info);
    timers->AddTimerEvent(info);
    RunFor(2.5);
    // Three ticks in 2.5 seconds mean that the first comes at the start, not after a second. If
    // the second add counted, there would be 6.
    EXPECT_EQ(info->tick, 3);

    timers->StopTimerEvent(info);
    RunFor(1);
    timers->ResumeTimerEvent(info);
    RunFor(1);
    timers->RemoveTimerEvent(info);
    RunFor(1);
    // The stopped second adds 0, the resumed one 1 and the removed one 0, on top of 3.
    EXPECT_EQ(info->tick, 4);
}

TEST_F(FacadeTest, LazyMainWakesItsObjectsAfterTwoSeconds) {
    const auto root = Make(R"({"components": [{"type": "LazyMain"}]})");
    home->SetActive(false);
    root->GetComponent<LazyMain>()->gameManager = home;
    RunFor(1.9);
    EXPECT_FALSE(home->IsActiveSelf());
    RunFor(0.2);
    EXPECT_TRUE(home->IsActiveSelf());
}

}  // namespace
