// The real program against a mirror whose texts are made to exhaust it: a notice that formats into gigabytes, one
// that is only long, and files whose every entry repeats one fault. Each ends at its box, or goes on, within the memory
// of a plain launch, logs its fault once, and leaves the installation as it was.
#include <iostream>

#include "core/ui/shown_text.h"
#include "launch/faults/installation.h"
#include "platform/base/json.h"
#include "platform/base/strings.h"
#include "platform/os/file_signature.h"
#include "support/engine/engine_test.h"
#include "support/launch/game_release.h"

using namespace engine;
using testing::HasSubstr;
using testing::IsEmpty;
using Clock = std::chrono::steady_clock;

namespace {

constexpr auto kMostTime = std::chrono::seconds(60);
/// The most of a configuration file that the transport lets through.
constexpr size_t kLargestConfiguration = 1 << 20;
/// Room in a file for what surrounds its repeated part.
constexpr size_t kFileFrame = 200;
/// Enough for the text of a box to be laid out and drawn once it is logged.
constexpr auto kSettleTime = std::chrono::seconds(5);
constexpr const char* kBoxLine = "[MessageBox]";
constexpr const char* kFormatCut = "is cut at 65536 bytes";
constexpr const char* kWideItem = "{0,10000}";
constexpr std::string_view kNotices = "/main/notice.json";
constexpr std::string_view kServerList = "/main/server_list.json";

std::string Repeated(std::string_view part, size_t times) {
    std::string text;
    text.reserve(part.size() * times);
    for (size_t i = 0; i < times; ++i) text += part;
    return text;
}

/// As many repetitions of `part` as a file of the largest size holds beside its frame.
size_t MostTimes(std::string_view part) {
    return (kLargestConfiguration - kFileFrame) / part.size();
}

int CountLines(std::string_view log, std::string_view part) {
    return static_cast<int>(
        std::ranges::count_if(Split(log, '\n'), [&](const auto& line) { return Contains(line, part); }));
}

/// The end of a log, which is all that a failure needs to show of a long one.
std::string_view Tail(std::string_view log) {
    constexpr size_t kShown = 4000;
    return log.substr(log.size() - std::min(log.size(), kShown));
}

/// Serves a file in place of the mirror's, signed as the packer signs one edited on the mirror.
void ServeSigned(LoopbackHttpServer& server, std::string_view path, const std::string& body) {
    server.Serve(std::string(path), {.body = body});
    server.Serve(std::string(path).append(FileSignature::kSuffix),
                 {.body = GameRelease::SignatureOf(body, path.substr(1))});
}

/// A closed-server notice with texts of its own, in a message box or in the panel.
std::string ClosedServer(std::string_view content, bool isMessageBox) {
    Json notice = {{"type", 1}, {"show", 1}, {"stringconst", 1}, {"title", "Closed"}, {"btntext", "Knock"}};
    notice["content"] = content;
    notice["messagebox"] = isMessageBox ? 1 : 0;
    return Json::array({notice}).dump();
}

/// A server list in origin-login mode whose zones all lack their own logins.
std::string ZonesWithoutLogins(size_t count) {
    const std::string zone = R"({"id": 7, "name": "Seven", "state": 3, "urls": ["game:2"]})";
    // Joined, not formatted: a formatted text is cut long before this size.
    return R"({"id": 1, "name": "Test", "version_min": "1.2.0", "version_max": "1.2.3", "games": [)" +
           Repeated(zone + ",", count - 1) + zone + "]}";
}

/// Three characters of three bytes end the text exactly at the cut.
std::string TextAtTheCut() {
    std::string text(kLongestShownText % 3, 'a');
    while (text.size() < kLongestShownText) text += "€";
    return text;
}

class HostileTexts : public EngineTest {
protected:
    HostileTexts() {
        installed.Pack();
        latest.Pack();
    }

    struct Run {
        std::string log;
        std::int64_t peak = 0;
        Clock::duration time{};
    };

    /// Runs the client until `line` is logged, and lets it draw what it shows then.
    static Run RunUntilLogged(const Installation& device, std::string_view line) {
        const Clock::time_point start = Clock::now();
        ChildProcess client = device.Start();
        const bool isLogged = client.WaitFor(line);
        const Clock::duration time = Clock::now() - start;
        // Reading on, since a client whose log nobody reads would wait at its next line and lay out nothing.
        const Clock::time_point settled = Clock::now() + kSettleTime;
        (void)client.WaitUntil([&] { return Clock::now() >= settled; });
        Run run = {client.Output(), client.PeakMemory(), time};
        EXPECT_TRUE(isLogged) << line << "\n" << Tail(run.log);
        return run;
    }

    static void Report(std::string_view name, const Run& run) {
        const auto seconds = std::chrono::duration_cast<std::chrono::milliseconds>(run.time).count() / 1000.0;
        std::cout << Format("{0}: peak {1:0.0} MiB, logged after {2:0.0} s\n", name, run.peak / double(1 << 20),
                            seconds);
        EXPECT_LT(run.peak, kMostMemoryUnderAttack) << name;
        EXPECT_LT(run.time, kMostTime) << name;
    }

    /// The attack has stored nothing that an honest mirror's update would not replace.
    void ExpectWholeUpdate(Installation& device) const {
        device.server.ServeFolder(latest.Mirror());
        const std::string log = device.Run();
        EXPECT_THAT(log, HasSubstr(latest.RunningLine()));
        EXPECT_THAT(latest.FindFaultsIn(device.Downloads(), installed), IsEmpty()) << Tail(log);
    }

    GameRelease installed{"1.2.0"};
    GameRelease latest{"1.2.3"};
};

TEST_F(HostileTexts, APlainLaunchSetsTheYardstick) {
    Installation device(installed);
    device.server.ServeFolder(latest.Mirror());
    const Run run = RunUntilLogged(device, latest.RunningLine());
    Report("a plain launch", run);
    EXPECT_EQ(CountLines(run.log, "is cut"), 0);
}

TEST_F(HostileTexts, AClosedServerNoticeIsShownCutWithinTheBounds) {
    const std::string atTheCut = TextAtTheCut();
    struct Attack {
        const char* name;
        std::string notice;
        std::string waitedLine;
        std::vector<std::string> loggedOnce;
        std::string shownLine = {};  // the box's whole line, where it says what the cut left
    };
    const std::vector<Attack> attacks = {
        {"2,000 wide items (18 KB)",
         ClosedServer(Repeated(kWideItem, 2'000), true),
         kBoxLine,
         {kFormatCut, "a message box: a text of 65536 bytes is cut to the 16384 that a screen shows"}},
        {"as many wide items as the transport lets through",
         ClosedServer(Repeated(kWideItem, MostTimes(kWideItem)), true),
         kBoxLine,
         {kFormatCut}},
        // Past the transport's bound for configuration files, which may refuse it first: either box will do.
        {"300,000 wide items (2.7 MB)", ClosedServer(Repeated(kWideItem, 300'000), true), kBoxLine, {}},
        {"a plain text in a box",
         ClosedServer(std::string(kLargestConfiguration - kFileFrame, 'x'), true),
         kBoxLine,
         {kFormatCut, "a message box: a text of 65536 bytes is cut"}},
        {"a plain text in the panel",
         ClosedServer(std::string(kLargestConfiguration - kFileFrame, 'x'), false),
         "a notice: a text of",
         {Format("a notice: a text of {0} bytes is cut", kLargestConfiguration - kFileFrame)}},
        {"a text at the cut, shown whole", ClosedServer(atTheCut, true), kBoxLine, {}, kBoxLine + atTheCut + "\n"},
        {"a character more, cut before it",
         ClosedServer(atTheCut + "€", true),
         kBoxLine,
         {Format("a message box: a text of {0} bytes is cut to the {1}", kLongestShownText + 3, kLongestShownText)},
         kBoxLine + atTheCut + "\n"},
    };

    SideBySide(std::ssize(attacks), [&](int index) {
        const Attack& attack = attacks[index];
        SCOPED_TRACE(attack.name);
        Installation device(installed);
        device.server.ServeFolder(latest.Mirror());
        ServeSigned(device.server, kNotices, attack.notice);

        const Run run = RunUntilLogged(device, attack.waitedLine);
        Report(attack.name, run);
        for (const std::string& line : attack.loggedOnce) EXPECT_EQ(CountLines(run.log, line), 1) << line;
        if (!attack.shownLine.empty()) {
            EXPECT_THAT(run.log, HasSubstr(attack.shownLine));
            const int cuts = CountLines(run.log, "is cut");
            EXPECT_EQ(cuts, std::ssize(attack.loggedOnce)) << "nothing else was cut";
        }
        EXPECT_FALSE(Contains(run.log, kRunning));
        const std::set<std::string> recorded = latest.RecordedIn(device.Downloads());
        for (const std::string& bundle : latest.ChangedSince(installed))
            EXPECT_FALSE(recorded.contains(bundle)) << bundle;

        ServeSigned(device.server, kNotices, "[]");
        ExpectWholeUpdate(device);
    });
}

TEST_F(HostileTexts, AFaultInEveryEntryOfAFileIsLoggedOnceWithItsCount) {
    struct Attack {
        const char* name;
        std::string_view path;
        std::string body;
        std::vector<std::string> loggedOnce;
    };
    const size_t emptyNotices = MostTimes("{},") + 1;
    const size_t untypedNotices = MostTimes(R"({"type": "x"},)") + 1;
    const std::string zone = R"({"id": 7, "name": "Seven", "state": 3, "urls": ["game:2"]},)";
    const size_t zones = MostTimes(zone);
    const std::vector<Attack> attacks = {
        {"a notice file of empty notices",
         kNotices,
         "[" + Repeated("{},", emptyNotices - 1) + "{}]",
         {Format("ShowNoticeUI Error: Notice Type [None] is exist! ({0} times)", emptyNotices - 1)}},
        {"a notice file whose types are no numbers",
         kNotices,
         "[" + Repeated(R"({"type": "x"},)", untypedNotices - 1) + R"({"type": "x"}])",
         {Format(R"(a notice's "type": the table cell "x" is not a 32-bit integer ({0} times))", untypedNotices),
          "Notice Type [None] is exist!"}},
        {"a server list whose zones lack their logins",
         kServerList,
         ZonesWithoutLogins(zones),
         {Format("zone[Seven] can't find key [logins]  ({0} times)", zones)}},
    };
    for (const Attack& attack : attacks) ASSERT_LE(attack.body.size(), kLargestConfiguration) << attack.name;

    SideBySide(std::ssize(attacks), [&](int index) {
        const Attack& attack = attacks[index];
        SCOPED_TRACE(attack.name);
        Installation device(installed);
        device.server.ServeFolder(latest.Mirror());
        ServeSigned(device.server, attack.path, attack.body);

        // The files are well formed, so the launch goes on with them.
        const Run run = RunUntilLogged(device, latest.RunningLine());
        Report(attack.name, run);
        for (const std::string& line : attack.loggedOnce) EXPECT_EQ(CountLines(run.log, line), 1) << line;
        EXPECT_THAT(latest.FindFaultsIn(device.Downloads(), installed), IsEmpty()) << Tail(run.log);
    });
}

}  // namespace
