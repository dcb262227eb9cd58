#include "support/http/shaped_link.h"

#include <sys/wait.h>

#include <cstdio>

#include "platform/base/format.h"

namespace {

constexpr int kLineMtu = 1500;
/// A little more than one packet may pass at once, and the line's modem holds a queue of some twenty more, as an
/// ordinary one does; what does not fit is dropped.
constexpr int kBurstBytes = 1600;
constexpr int kQueueBytes = 32'000;
/// The system's own folders of administrators' programs, which a test's PATH may lack.
constexpr const char* kSearchPath = "PATH=/usr/sbin:/sbin:/usr/bin:/bin";

/// Runs the command in this thread's network, and gives its output when it fails.
std::string Failure(const std::string& command) {
    FILE* output = popen(engine::Format("{0} {1} 2>&1", kSearchPath, command).c_str(), "r");
    if (!output) return "cannot run " + command;
    std::string text;
    char buffer[512];
    while (const size_t count = fread(buffer, 1, sizeof buffer, output)) text.append(buffer, count);
    const int status = pclose(output);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return "";
    return engine::Format("{0}: {1}", command, text.empty() ? "failed" : text);
}

}  // namespace

std::string ShapedLink::ShapeLoopback(int kilobitsPerSecond) {
    std::string failure = Failure(engine::Format("ip link set dev lo mtu {0}", kLineMtu));
    if (failure.empty()) {
        failure = Failure(engine::Format("tc qdisc replace dev lo root tbf rate {0}kbit burst {1} limit {2}",
                                         kilobitsPerSecond, kBurstBytes, kQueueBytes));
    }
    return failure;
}

std::string ShapedLink::Unshape() {
    return Failure("tc qdisc del dev lo root");
}
