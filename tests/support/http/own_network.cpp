#include "support/http/own_network.h"

#include <arpa/inet.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <thread>

#include "platform/base/format.h"

namespace {

constexpr const char* kLoopbackInterface = "lo";
constexpr const char* kPublicAlias = "lo:1";
constexpr const char* kSingleHostMask = "255.255.255.255";

std::string Failure(std::string_view step) {
    return engine::Format("{0}: {1}", step, std::strerror(errno));
}

void SetAddress(sockaddr& field, const char* address) {
    auto& ipv4 = reinterpret_cast<sockaddr_in&>(field);
    ipv4.sin_family = AF_INET;
    inet_pton(AF_INET, address, &ipv4.sin_addr);
}

/// A new namespace's loopback interface is down, and holds 127.0.0.1 once it is up.
std::string SetUpInterfaces() {
    const int control = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (control < 0) return Failure("no socket to set up the network");
    ifreq loopback = {};
    std::strncpy(loopback.ifr_name, kLoopbackInterface, IFNAMSIZ - 1);
    std::string failure;
    if (ioctl(control, SIOCGIFFLAGS, &loopback) != 0) failure = Failure("cannot read the loopback interface");
    loopback.ifr_flags |= IFF_UP;
    if (failure.empty() && ioctl(control, SIOCSIFFLAGS, &loopback) != 0) failure = Failure("cannot start loopback");

    ifreq alias = {};
    std::strncpy(alias.ifr_name, kPublicAlias, IFNAMSIZ - 1);
    SetAddress(alias.ifr_addr, OwnNetwork::kPublicAddress);
    if (failure.empty() && ioctl(control, SIOCSIFADDR, &alias) != 0) failure = Failure("cannot add the address");
    SetAddress(alias.ifr_netmask, kSingleHostMask);
    if (failure.empty() && ioctl(control, SIOCSIFNETMASK, &alias) != 0) failure = Failure("cannot narrow the address");
    close(control);
    return failure;
}

}  // namespace

std::string OwnNetwork::Run(const std::function<void()>& body) {
    std::string failure;
    std::exception_ptr thrown;
    // A namespace belongs to the thread that makes it, and to what that thread starts.
    std::thread inside([&] {
        if (unshare(CLONE_NEWNET) != 0) {
            failure = Failure("cannot make a network namespace");
            return;
        }
        failure = SetUpInterfaces();
        if (!failure.empty()) return;
        try {
            body();
        } catch (...) {
            thrown = std::current_exception();
        }
    });
    inside.join();
    if (thrown) std::rethrow_exception(thrown);
    return failure;
}
