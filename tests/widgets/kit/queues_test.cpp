/*
 * Checks when queued requests are shown and hidden again, mostly by recording game times in the
 * queues' callbacks and comparing them with a tolerance of 0.1 seconds. MakeQueue sets the zero
 * point that RecordIn measures from, so the queue is made before requests are added.
 */
#include "support/ui/ui_test.h"
#include "widgets/queues/ui_display_one_by_one.h"
#include "widgets/queues/ui_replace_display_item.h"

using namespace engine;
using testing::DoubleNear;
using testing::ElementsAre;

namespace {

class WidgetQueues : public UiTest {
protected:
    template <class Queue>
    Queue& MakeQueue(std::string_view component) {
        MakePanel(R"({"name": "Queue", "children": [{"name": "Item", "active": false, "Image": {}}], )" +
                  std::string(component) + "}");
        RunFor(2);  // the first interval counts from the start of the game
        m_Start = Time::GetTime();
        return At<Queue>("Queue");
    }
    auto RecordIn(std::vector<double>& times) {
        // Holds a reference to `times`, so the vector has to outlive the calls of this callback.
        return [this, &times](Ref<GameObject>) { times.push_back(Time::GetTime() - m_Start); };
    }
    static auto Near(double seconds) { return DoubleNear(seconds, 0.1); }

    std::vector<double> shown;

private:
    double m_Start = 0;
};

TEST_F(WidgetQueues, RequestsAreShownAnIntervalApartInGameTime) {
    auto& queue = MakeQueue<UIDisplayOneByOne>(R"("UIDisplayOneByOne": {"Prefab": "./Item", "MiniInterval": 2})");
    queue.OnShowItem = RecordIn(shown);
    for (int request = 0; request < 3; ++request) queue.ShowOne();
    // Game time stands still here, so three seconds of running bring no second item; afterwards
    // the interval of 2 goes on from where it was.
    Time::SetTimeScale(0);
    RunFor(3);
    EXPECT_EQ(shown.size(), 1);
    Time::SetTimeScale(1);
    RunFor(5);
    EXPECT_THAT(shown, ElementsAre(Near(0), Near(2), Near(4)));
}

TEST_F(WidgetQueues, AnItemTakenBackEarlyIsNotTakenFromItsNextUse) {
    auto& queue = MakeQueue<UIDisplayOneByOne>(R"("UIDisplayOneByOne": {"Prefab": "./Item", "AutoRecycleTime": 1})");
    Ref<GameObject> item;
    queue.OnShowItem = [&](Ref<GameObject> shownItem) { item = shownItem; };
    queue.ShowOne();
    RunFor(0.8);
    queue.Recycle(item);
    queue.ShowOne();
    // By now 1.6 seconds have passed since the first showing, so its recycle time of 1 is over,
    // but the second use is 0.8 old and must stay. At 1.2 it is gone.
    RunFor(0.8);
    EXPECT_TRUE(item->IsActiveInHierarchy());
    RunFor(0.4);
    EXPECT_FALSE(item->IsActiveInHierarchy());
}

TEST_F(WidgetQueues, WaitingRequestsReplaceTheOldestOnceTheyHaveBeenSeen) {
    auto& queue = MakeQueue<UIReplaceDisplayItem>(
        R"("UIReplaceDisplayItem": {"Prefab": "./Item", "MaxCount": 3, "MinSeconds": 1, "RemainSeconds": 3})");
    std::vector<double> hidden;
    queue.OnShowNext = RecordIn(shown);
    queue.OnHide = RecordIn(hidden);
    for (int request = 0; request < 5; ++request) queue.AddOne();
    RunFor(5);
    // Three places fill at 0. After MinSeconds the two waiting requests replace two of them at 1;
    // the third lasts its 3 seconds, and the newcomers end at 1 + 3 = 4.
    EXPECT_THAT(shown, ElementsAre(Near(0), Near(0), Near(0), Near(1), Near(1)));
    EXPECT_THAT(hidden, ElementsAre(Near(1), Near(1), Near(3), Near(4), Near(4)));
}

}  // namespace
