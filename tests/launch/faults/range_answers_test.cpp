// The real program against a mirror that cuts a bundle off halfway and then answers the request for the rest with a
// 206 of another part. A part is kept only for the bytes that its Content-Range names, with the size that the file
// list gives: one that holds the rest and more completes the bundle, a short one is followed by a request for what it
// left out, and one that does not fit (a gap, another size, bytes past the end) is a failed try after which the
// bundle is fetched again from its first byte. Beside them, a mirror that sends the rest as asked.
#include "launch/faults/under_attack.h"
#include "platform/base/strings.h"
#include "platform/os/files.h"
#include "support/engine/engine_test.h"
#include "support/launch/game_release.h"

using namespace engine;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Delivery = LoopbackHttpServer::Delivery;
using Reply = LoopbackHttpServer::Reply;

namespace {

class RangeAnswers : public EngineTest {
protected:
    RangeAnswers() {
        installed.Pack();
        latest.Pack();
    }

    GameRelease installed{"1.2.0"};
    GameRelease latest{"1.2.3"};
};

TEST_F(RangeAnswers, APartIsKeptForTheBytesItNamesAndOneThatDoesNotFitStartsTheFileAgain) {
    const std::string art = GameRelease::PatchPath(GameRelease::kArtBundle);
    const std::string body = ToText(Files::Read(latest.Mirror().string() + art));
    const size_t size = body.size();
    const size_t held = size / 2;  // what the first try, cut off, brings
    struct Part {
        const char* name;
        size_t first;
        size_t last;
        size_t namedSize;
        /// The Range headers of the bundle's requests, the first one's empty.
        std::vector<std::string> ranges;
        std::string logLine;
    };
    const auto from = [](size_t byte) { return Format("bytes={0}-", byte); };
    const size_t shortEnd = held + (size - held) / 2;
    const Part parts[] = {
        {"the rest, as asked", held, size - 1, size, {"", from(held)}, "asks for the rest"},
        {"the whole file", 0, size - 1, size, {"", from(held)}, "asks for the rest"},
        {"from before the byte asked for", held / 2, size - 1, size, {"", from(held)}, "asks for the rest"},
        {"a short part, after which the rest is asked for",
         held,
         shortEnd - 1,
         size,
         {"", from(held), from(shortEnd)},
         Format("ends at byte {0} of {1}", shortEnd, size)},
        {"a part past a gap", held + 100, size - 1, size, {"", from(held), ""}, "do not go on from byte"},
        {"a part of a larger file", held, size - 1, size + 1, {"", from(held), ""}, "not the"},
    };
    const int count = std::size(parts);
    SideBySide(count, [&](int index) {
        const Part& part = parts[index];
        SCOPED_TRACE(part.name);
        Installation device(installed);
        device.server.ServeFolder(latest.Mirror());
        const auto tries = std::make_shared<std::atomic<int>>(0);
        device.server.Handle(art, [&, tries](const LoopbackHttpServer::Request&) {
            const int tried = (*tries)++;
            if (tried == 0) return Reply{.body = body, .delivery = Delivery::CutShort};
            if (tried > 1) return Reply{.body = body};
            return Reply{
                .status = 206,
                .body = body.substr(part.first, part.last - part.first + 1),
                .headers = {{"Content-Range", Format("bytes {0}-{1}/{2}", part.first, part.last, part.namedSize)}},
                .ignoresRange = true};
        });
        const Outcome outcome = RunUntilOver(device);
        EXPECT_THAT(outcome.log, HasSubstr(latest.RunningLine()));
        EXPECT_THAT(outcome.log, Not(HasSubstr(kRetryBox)));
        EXPECT_THAT(outcome.log, HasSubstr(part.logLine));
        EXPECT_THAT(latest.FindFaultsIn(device.Downloads(), installed), IsEmpty());
        std::vector<std::string> ranges;
        for (const auto& request : device.server.Requests())
            if (request.path == art) ranges.push_back(request.range);
        EXPECT_THAT(ranges, ElementsAreArray(part.ranges));
    });
}

}  // namespace
