/*
 * Starts a program with its output and errors joined in one pipe, and collects them while a test
 * waits. The constructor prepares the arguments and environment and forks, and the child turns
 * into the program in `Become`. The pipe is read only inside `WaitUntil` and `WaitFor`, so
 * `Output` does not grow between those calls, and a program that writes much can block on a full
 * pipe meanwhile.
 */
#include "support/launch/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>

#include "platform/base/error.h"
#include "platform/base/strings.h"
#include "platform/os/files.h"

using namespace std::chrono_literals;

namespace {

constexpr uid_t kNobody = 65534;
/// Short enough to catch a program between two of its writes.
constexpr timespec kPollTime = {.tv_nsec = 200'000};

/// Ours, with the given variables in place of any of the same name.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& added) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view text = *variable;
        // The `=` stays in the name, so an added "PATH=/x" replaces "PATH=/bin" but leaves
        // "PATHEXT=y" alone.
        const std::string_view name = text.substr(0, text.find('=') + 1);
        const bool isReplaced =
            std::ranges::any_of(added, [&](const std::string& other) { return other.starts_with(name); });
        if (!isReplaced) variables.emplace_back(text);
    }
    variables.insert(variables.end(), added.begin(), added.end());
    return variables;
}

// The pointers reach into `texts`, which must outlive them unchanged; the null at the end is where
// `exec` stops.
std::vector<char*> PointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// Runs between `fork` and `exec`, where nothing may allocate.
[[noreturn]] void Become(char* const* arguments, char* const* environment, int output,
                         const ChildProcess::Limits& limits) {
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    if (limits.largestFile) {
        const rlimit size = {*limits.largestFile, *limits.largestFile};
        setrlimit(RLIMIT_FSIZE, &size);
    }
    if (limits.isUnprivileged && getuid() == 0) {
        // Opened first, since that user may not be allowed into the build folder.
        const int program = open(arguments[0], O_RDONLY);
        // The group goes first, since after `setuid` the right to change it is gone. `fexecve`
        // returns only on failure, which leads to `_exit`.
        if (setgid(kNobody) == 0 && setuid(kNobody) == 0) fexecve(program, arguments, environment);
    } else {
        // The kernel sends this when the thread that forked ends, even if the process lives on.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        execvpe(arguments[0], arguments, environment);
    }
    _exit(EXIT_FAILURE);
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> arguments, const Limits& limits) {
    const std::vector<char*> pointers = PointersTo(arguments);
    std::vector<std::string> variables = EnvironmentWith(limits.environment);
    const std::vector<char*> environment = PointersTo(variables);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw engine::Error("no pipe for {0}", arguments.front());
    m_Id = fork();
    if (m_Id == 0) Become(pointers.data(), environment.data(), ends[1], limits);
    close(ends[1]);
    m_Pipe = ends[0];
}

bool ChildProcess::ReadSome() {
    pollfd input = {.fd = m_Pipe, .events = POLLIN};
    // Silence for 0.2 ms counts as still running, so that `WaitUntil` can check its condition and
    // its deadline again.
    if (ppoll(&input, 1, &kPollTime, nullptr) <= 0) return true;
    char buffer[4096];
    const ssize_t count = read(m_Pipe, buffer, sizeof buffer);
    if (count > 0) m_Output.append(buffer, count);
    return count > 0;
}

bool ChildProcess::WaitUntil(const std::function<bool()>& condition, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (!ReadSome() || std::chrono::steady_clock::now() > deadline) return false;
    }
    return true;
}

bool ChildProcess::WaitFor(std::string_view text) {
    size_t searched = 0;
    return WaitUntil([&] {
        // Searches only after the output has grown, and then all of it, so a text split between
        // two reads is found, as is one that was read before this call.
        return std::exchange(searched, m_Output.size()) != m_Output.size() && engine::Contains(m_Output, text);
    });
}

std::int64_t ChildProcess::PeakMemory() const {
    constexpr std::string_view kPeakLine = "VmHWM:";
    std::int64_t kilobytes = 0;
    try {
        for (const std::string& line :
             engine::Split(engine::Files::ReadText(engine::Format("/proc/{0}/status", m_Id)), '\n')) {
            // A line "VmHWM: 1234 kB" gives 1234, and so 1263616 bytes below. A program that has
            // ended but is not yet reaped has no such line, which leaves 0.
            if (line.starts_with(kPeakLine))
                kilobytes =
                    engine::ParseInt64(engine::Split(engine::Trim(line.substr(kPeakLine.size())), ' ')[0]).value_or(0);
        }
    } catch (const engine::FileError&) {
    }
    return kilobytes * 1024;
}

void ChildProcess::Kill() {
    // With an id of 0 `kill` would hit our own process group, and with -1, from a failed `fork`,
    // every process that it may signal.
    if (m_Id <= 0) return;
    kill(m_Id, SIGKILL);
    // Reaps the program and sets the id to 0, so that the destructor's call after an explicit one
    // does nothing.
    waitpid(std::exchange(m_Id, 0), nullptr, 0);
    close(m_Pipe);
}
