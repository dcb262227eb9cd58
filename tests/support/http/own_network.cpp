/*
 * Builds two network namespaces joined by a veth pair and runs a caller's work on the near one.
 * `Run` starts a thread that leaves the process's network, `Build` makes the far namespace and
 * sets up the link with the `ip` program, and only then does the body start. A namespace is a
 * property of a thread here, so `OnFarSide` and the methods that add addresses enter a side on a
 * short-lived thread, by a descriptor held open. `Run` closes both descriptors once the body's
 * thread has ended, so an `OwnNetwork` is of use only while the body runs.
 */
#include "support/http/own_network.h"

#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/base/format.h"
#include "platform/base/strings.h"

extern char** environ;

namespace {

constexpr const char* kNearLink = "orvo-near";
constexpr const char* kFarLink = "orvo-far";
constexpr const char* kPrefixLength = "/24";
constexpr const char* kIpv6PrefixLength = "/64";
constexpr auto kMostWaitForTheLink = std::chrono::seconds(5);
constexpr auto kLinkCheckInterval = std::chrono::milliseconds(10);

std::string Failure(std::string_view step) {
    return engine::Format("{0}: {1}", step, std::strerror(errno));
}

/// Runs `ip` with these arguments in the calling thread's namespace; empty once it has succeeded, else why not.
std::string RunIp(std::vector<std::string> arguments) {
    // The list is complete before pointers into it are taken: a later insertion could move the
    // strings and leave `argv` dangling.
    arguments.insert(arguments.begin(), "ip");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) return Failure("no pipe for ip");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    pid_t child = 0;
    // The child inherits the calling thread's network namespace, and that decides which side `ip`
    // changes. A failure comes back as the result, not in errno.
    const int spawned = posix_spawnp(&child, "ip", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Our own copy of the writing end has to go first, or the read below would never meet the end
    // of the output.
    close(output[1]);
    std::string said;
    char buffer[512];
    for (ssize_t size; (size = read(output[0], buffer, sizeof buffer)) > 0;) said.append(buffer, size);
    close(output[0]);
    const std::string command = engine::Join(arguments, " ");
    if (spawned != 0) return engine::Format("cannot run {0}: {1}", command, std::strerror(spawned));
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return "";
    return engine::Format("{0} failed: {1}", command, said);
}

/// Runs `work` on a new thread inside the namespace that `space` holds, and waits for it.
void InsideNamespace(int space, const std::function<void()>& work) {
    // An exception that left the thread's function would end the process, so it is carried over
    // and thrown again in the caller.
    std::exception_ptr thrown;
    std::thread inside([&] {
        try {
            if (setns(space, CLONE_NEWNET) != 0) throw std::runtime_error(Failure("cannot enter a network namespace"));
            work();
        } catch (...) {
            thrown = std::current_exception();
        }
    });
    inside.join();
    if (thrown) std::rethrow_exception(thrown);
}

/// The calling thread's network namespace, held open.
int OpenOwnNamespace() {
    // `/proc/self` would name the main thread's namespace, not that of the thread that asks.
    return open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
}

/// Brings loopback and the link up with the address; empty once done, else why not.
std::string SetUpSide(const char* link, const char* address) {
    for (const std::vector<std::string>& step : std::vector<std::vector<std::string>>{
             {"link", "set", "lo", "up"},
             {"address", "add", std::string(address) + kPrefixLength, "dev", link},
             {"link", "set", link, "up"},
         }) {
        if (std::string failure = RunIp(step); !failure.empty()) return failure;
    }
    return "";
}

bool IsRunning(const char* link) {
    ifaddrs* list = nullptr;
    // A failed query counts as not running yet, so `Build` asks again until its time is up.
    if (getifaddrs(&list) != 0) return false;
    bool isRunning = false;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (std::strcmp(entry->ifa_name, link) == 0 && (entry->ifa_flags & IFF_RUNNING)) isRunning = true;
    }
    freeifaddrs(list);
    return isRunning;
}

}  // namespace

std::string OwnNetwork::Build() {
    m_Near = OpenOwnNamespace();
    std::string failure;
    // A namespace lives on after the thread that made it, for as long as something holds it.
    std::thread([&] {
        if (unshare(CLONE_NEWNET) != 0) {
            failure = Failure("cannot make a network namespace");
            return;
        }
        m_Far = OpenOwnNamespace();
    }).join();
    if (!failure.empty()) return failure;
    if (m_Near < 0 || m_Far < 0) return Failure("cannot hold a network namespace");

    // The descriptor closes on exec, so `ip` gets a path to it in this process, such as
    // /proc/4211/fd/7, in place of the number alone.
    const std::string farSpace = engine::Format("/proc/{0}/fd/{1}", getpid(), m_Far);
    // Both ends are made in one step: the near one in this thread's namespace, its peer directly
    // in the far one.
    failure = RunIp({"link", "add", kNearLink, "type", "veth", "peer", "name", kFarLink, "netns", farSpace});
    if (failure.empty()) failure = SetUpSide(kNearLink, kOwnAddress);
    if (failure.empty()) OnFarSide([&] { failure = SetUpSide(kFarLink, kFarAddress); });
    if (!failure.empty()) return failure;
    // Until the link carries, what is sent over it is lost, and a connection would wait for its first resend.
    const auto due = std::chrono::steady_clock::now() + kMostWaitForTheLink;
    while (!IsRunning(kNearLink)) {
        if (std::chrono::steady_clock::now() > due) return "the link between the two sides does not come up";
        std::this_thread::sleep_for(kLinkCheckInterval);
    }
    return "";
}

std::string OwnNetwork::Run(const std::function<void(OwnNetwork&)>& body) {
    std::string failure;
    std::exception_ptr thrown;
    OwnNetwork network;
    // A namespace belongs to the thread that makes it, and to what that thread starts.
    std::thread inside([&] {
        if (unshare(CLONE_NEWNET) != 0) {
            failure = Failure("cannot make a network namespace");
            return;
        }
        failure = network.Build();
        if (!failure.empty()) return;
        try {
            body(network);
        } catch (...) {
            thrown = std::current_exception();
        }
    });
    inside.join();
    // The class has no destructor that closes these. A `Build` that failed midway may have left
    // either at -1, which is skipped.
    for (int space : {network.m_Near, network.m_Far}) {
        if (space >= 0) close(space);
    }
    if (thrown) std::rethrow_exception(thrown);
    return failure;
}

std::string OwnNetwork::Run(const std::function<void()>& body) {
    return Run([&](OwnNetwork&) { body(); });
}

void OwnNetwork::OnFarSide(const std::function<void()>& work) const {
    InsideNamespace(m_Far, work);
}

void OwnNetwork::AddIpv6() const {
    const auto add = [](const char* address, const char* link) {
        // Without waiting for the kernel to find that no other host holds it.
        return RunIp({"-6", "address", "add", std::string(address) + kIpv6PrefixLength, "dev", link, "nodad"});
    };
    std::string failure;
    // Entered by descriptor, so it does not matter which thread the body calls this from.
    InsideNamespace(m_Near, [&] { failure = add(kOwnIpv6Address, kNearLink); });
    if (failure.empty()) OnFarSide([&] { failure = add(kFarIpv6Address, kFarLink); });
    if (!failure.empty()) throw std::runtime_error(failure);
}

void OwnNetwork::AddOwnAddress(std::string_view address) const {
    std::string failure;
    InsideNamespace(m_Near, [&] { failure = RunIp({"address", "add", std::string(address), "dev", "lo"}); });
    if (!failure.empty()) throw std::runtime_error(failure);
}
