#include "e2e/hostile/furnishing.h"
#include "e2e/hostile/hostile_test.h"
#include "platform/base/strings.h"
#include "platform/input/input_feed.h"
#include "platform/render/screen.h"
#include "platform/script/binder.h"
#include "platform/script/surface.h"
#include "support/script/standalone_state.h"

using namespace engine;

namespace {

constexpr int kShards = 16;

/// The variable HOSTILE_ONLY narrows the run to the tables and stages that it lists, with commas between them.
bool IsWanted(const std::string& path) {
    const char* only = std::getenv("HOSTILE_ONLY");
    return !only || std::ranges::count(Split(only, ','), path) > 0;
}

/// The platform's values and libraries work without the game, which saves its start-up.
bool NeedsClient(const Json& table) {
    const std::string module = Split(table["path"].get<std::string>(), '.').front();
    return table["kind"] == "object" || (module != "OrvoEngine" && module != "Runtime" && module != "Tweening");
}

/// Puts a finger down, moves it or lifts it, at a place given in fractions of the screen.
void TouchScreen(std::string_view phase, Vector2 place) {
    const Vector2 position(place.x * Screen::GetWidth(), place.y * Screen::GetHeight());
    if (phase == "down") InputFeed::FingerDown(position);
    if (phase == "move") InputFeed::FingerMove(position);
    if (phase == "up") InputFeed::FingerUp(position);
}

/// What the calls found wrong, as lua/boundary.lua reports it.
std::vector<std::string> findings;

/// Calls bound members with what no script should pass; lua/assault.lua does the calling.
class HostileScripts : public HostileTest, public testing::WithParamInterface<int> {
protected:
    /// So that a finding depends on nothing but the target and the seed.
    void StartFor(const std::string& target, bool bootsClient) {
        std::cout << "Calling " << target << std::endl;
        Attempt::Begin("starting for " + target);
        StartAfresh();
        if (bootsClient) Boot();
    }

    /// The calls come from a state of their own, since some of them close the game's.
    void Assault(const char* kind, const std::string& target) {
        const auto state = OpenStandaloneState();
        const LuaValue surface = LuaValue::FromJson(Surface());
        state->GetBindings()
            .Library("Host")
            .Function("Attempt", Attempt::Begin)
            .Function("FurnishWith", FurnishWith)
            .Function("Touch", TouchScreen)
            .Function("Draw", [] { Draw(); })
            .Function("Report", [](const std::string& finding) { findings.push_back(finding); });
        state->GetBindings().Install();
        state->AddSearchPath(HOSTILE_SCRIPTS);

        // The script yields for each frame, so that frames run outside any script, as they do in the client.
        const LuaFunction start = state->Require("assault").AsFunction();
        const LuaFunction resume = start.Call(surface, Seed(), kind, target).front().AsFunction();
        while (resume.Call().front().IsTruthy()) Step();
        Attempt::Begin("shutting down after " + target);
    }

    static const Json& Surface() {
        static const Json surface = DescribeSurface(*OpenStandaloneState());
        return surface;
    }
};

TEST_P(HostileScripts, EveryMemberGivesAnErrorOrAResult) {
    for (size_t i = GetParam(); i < Surface().size(); i += kShards) {
        const Json& table = Surface()[i];
        const bool isPassive =
            table["kind"] == "enumeration" || (table["kind"] != "object" && table["members"].empty());
        if (isPassive || !IsWanted(table["path"])) continue;
        StartFor(table["path"], NeedsClient(table));
        Assault("Table", table["path"]);
        ShutDownEngine();
    }
}

// Each wrong value in each place of each member, from a fixed table: the errors name the member and what was wrong.
TEST_P(HostileScripts, EveryMemberNamesWhatWasWrong) {
    findings.clear();
    for (size_t i = GetParam(); i < Surface().size(); i += kShards) {
        const Json& table = Surface()[i];
        const bool isPassive =
            table["kind"] == "enumeration" || (table["kind"] != "object" && table["members"].empty());
        if (isPassive || !IsWanted(table["path"])) continue;
        StartFor(table["path"], NeedsClient(table));
        Assault("Boundary", table["path"]);
        ShutDownEngine();
    }
    EXPECT_TRUE(findings.empty()) << findings.size() << " badly worded errors:\n" << Join(findings, "\n");
}

TEST_P(HostileScripts, EveryStageSurvivesCallsOnItsComponents) {
    Boot();
    const Json stages = Eval("Stages.Names").ToJson();
    for (size_t i = GetParam(); i < stages.size(); i += kShards) {
        const std::string stage = stages[i];
        if (!IsWanted(stage)) continue;
        StartFor(stage, true);
        RunLuaRoutine(Format("Stages.Go('{0}') Stages.Wait()", stage));
        Assault("Scenes", stage);
        ShutDownEngine();
    }
}

INSTANTIATE_TEST_SUITE_P(Shard, HostileScripts, testing::Range(0, kShards));

}  // namespace
