/*
 * Checks stored values, day changes, the server clock and objects kept by name, with a clock that
 * the tests set and advance themselves. The storage tests share a fixture that sends saved data to
 * a temporary folder.
 */
#include "platform/os/preferences.h"
#include "platform/os/roots.h"
#include "services/my_component_ctrl.h"
#include "services/preferences/daily_flag.h"
#include "services/preferences/player_prefs_x.h"
#include "services/server_time.h"
#include "support/engine/engine_test.h"
#include "support/engine/temp_folder.h"

using namespace engine;

namespace {

class StoredValues : public EngineTest {
protected:
    // The folder already exists here, since members are made before the constructor's body runs.
    StoredValues() { Roots::Set({}, data.Path()); }

    TempFolder data;
};

TEST_F(StoredValues, ComeBackAfterARestartWithTheirKind) {
    PlayerPrefsX::Set("text", "hello");
    PlayerPrefsX::Set("whole", 3);
    PlayerPrefsX::Set("real", 2.5);
    RestartEngine();
    EXPECT_EQ(PlayerPrefsX::Get("text"), "hello");
    // The stored form is JSON, so the plain text getter shows the quotes.
    EXPECT_EQ(PlayerPrefsX::GetString("text", ""), "\"hello\"");
    EXPECT_TRUE(PlayerPrefsX::Get("whole").is_number_integer());
    EXPECT_EQ(PlayerPrefsX::Get("real"), 2.5);
    EXPECT_TRUE(PlayerPrefsX::Get("missing").is_null());
}

TEST_F(StoredValues, DaysTurnAtLocalMidnight) {
    clock->SetUtcOffsetSeconds(8 * 3600);
    clock->SetEpochMilliseconds(DateTime{2024, 3, 5, 15, 59, 0}.ToMilliseconds());
    EXPECT_TRUE(PlayerPrefsX::ChecIsNewDayByKey("stamp"));
    PlayerPrefsX::SaveNowTickByKey("stamp");
    DailyFlag::SetFlag("flag");
    // 15:59 UTC is 23:59 at eight hours east, and the stamp holds that local time in
    // 100-nanosecond ticks since year 1.
    EXPECT_EQ(PlayerPrefsX::GetString("stamp", ""), "638452799400000000");

    clock->Skip(59.5);
    EXPECT_EQ(DailyFlag::ZeroClickRemained(), 0U);
    EXPECT_TRUE(DailyFlag::HasFlag("flag"));
    EXPECT_FALSE(PlayerPrefsX::ChecIsNewDayByKey("stamp"));
    // From 23:59:59.5 this passes local midnight, although the UTC day is still 5 March.
    clock->Skip(1);
    EXPECT_FALSE(DailyFlag::HasFlag("flag"));
    EXPECT_TRUE(PlayerPrefsX::ChecIsNewDayByKey("stamp"));

    // An unreadable stamp does not count as a new day, while a missing one does.
    PlayerPrefsX::SetString("stamp", "abc");
    EXPECT_FALSE(PlayerPrefsX::ChecIsNewDayByKey("stamp"));
}

TEST_F(StoredValues, ADailyFlagIsAnyTextThatReadsAsTodaysDate) {
    clock->SetEpochMilliseconds(DateTime{2024, 3, 5, 10, 0, 0}.ToMilliseconds());
    const struct {
        const char* stored;
        bool isToday;
    } kCases[] = {
        {"2024-03-05", true},  {"2024/3/5", true},    {"2024-03-05 23:59:59", true},
        {"2024-03-04", false}, {"2024-02-30", false}, {"05.03.2024", false},
        {"", false},
    };
    for (const auto& [stored, isToday] : kCases) {
        // Written past DailyFlag, so that it has to judge text it did not produce.
        Preferences::SetString("flag", stored);
        EXPECT_EQ(DailyFlag::HasFlag("flag"), isToday) << stored;
    }
}

using Services = EngineTest;

TEST_F(Services, TheServerClockRunsOnFromItsLastSync) {
    clock->SetUtcOffsetSeconds(3600);
    ServerTime::Init(5000, 9000);
    clock->Skip(2);
    // Both times advance by 2000 ms. The local one starts from the second argument, and the
    // clock's offset of an hour is not added.
    EXPECT_EQ(ServerTime::GetCurTime(), 7000U);
    EXPECT_EQ(ServerTime::GetCurLocalTime(), 11000U);
}

TEST_F(Services, ANamedObjectIsMadeOnceAndItsSuccessorIsRecorded) {
    struct Marker : Component {};
    const Ref<Marker> first = MyComponentCtrl::Attach<Marker>("Named", true);
    EXPECT_EQ(MyComponentCtrl::Attach<Marker>("Named", true), first);

    // The object is destroyed without telling MyComponentCtrl, so the next Attach has to notice
    // and make another. DestoryObj then reaches the second object only if the name was recorded
    // anew.
    DestroyImmediate(first->gameObject());
    const Ref<Marker> second = MyComponentCtrl::Attach<Marker>("Named", true);
    MyComponentCtrl::DestoryObj("Named");
    Step();
    EXPECT_FALSE(second);
}

}  // namespace
