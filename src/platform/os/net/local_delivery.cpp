#include "platform/os/net/local_delivery.h"

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <array>
#include <cstring>

namespace engine {
namespace {

/// The kernel answers a route query at once; this only bounds a kernel that does not.
constexpr timeval kMostWaitForTheKernel = {.tv_sec = 0, .tv_usec = 200'000};
constexpr size_t kAnswerSize = 8192;

/// A route query: a header, what is asked, and the destination as its one attribute.
struct RouteQuery {
    nlmsghdr header;
    rtmsg route;
    rtattr destination;
    std::array<unsigned char, sizeof(in6_addr)> address;
};

bool IsMappedIpv4(const in6_addr& address) {
    return IN6_IS_ADDR_V4MAPPED(&address);
}

RouteQuery QueryFor(const in6_addr& address) {
    const bool isIpv4 = IsMappedIpv4(address);
    const size_t addressSize = isIpv4 ? sizeof(in_addr) : sizeof(in6_addr);
    RouteQuery query = {};
    query.header.nlmsg_len = NLMSG_LENGTH(sizeof(rtmsg) + RTA_LENGTH(addressSize));
    query.header.nlmsg_type = RTM_GETROUTE;
    query.header.nlmsg_flags = NLM_F_REQUEST;
    query.header.nlmsg_seq = 1;
    query.route.rtm_family = isIpv4 ? AF_INET : AF_INET6;
    query.route.rtm_dst_len = static_cast<unsigned char>(addressSize * 8);
    query.destination.rta_len = static_cast<unsigned short>(RTA_LENGTH(addressSize));
    query.destination.rta_type = RTA_DST;
    std::memcpy(query.address.data(), isIpv4 ? &address.s6_addr[12] : address.s6_addr, addressSize);
    return query;
}

/// Whether the kernel's answer is a route of the local kind.
bool IsLocalRoute(const unsigned char* answer, ssize_t size) {
    const auto* header = reinterpret_cast<const nlmsghdr*>(answer);
    for (int left = static_cast<int>(size); NLMSG_OK(header, left); header = NLMSG_NEXT(header, left)) {
        if (header->nlmsg_type != RTM_NEWROUTE) continue;
        const auto* route = static_cast<const rtmsg*>(NLMSG_DATA(header));
        return route->rtm_type == RTN_LOCAL;
    }
    return false;
}

}  // namespace

bool IsDeliveredLocally(const in6_addr& address) {
    const int kernel = socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (kernel < 0) return false;
    setsockopt(kernel, SOL_SOCKET, SO_RCVTIMEO, &kMostWaitForTheKernel, sizeof kMostWaitForTheKernel);
    const RouteQuery query = QueryFor(address);
    sockaddr_nl to = {.nl_family = AF_NETLINK};
    bool isLocal = false;
    if (sendto(kernel, &query, query.header.nlmsg_len, 0, reinterpret_cast<sockaddr*>(&to), sizeof to) >= 0) {
        alignas(nlmsghdr) std::array<unsigned char, kAnswerSize> answer;
        const ssize_t size = recv(kernel, answer.data(), answer.size(), 0);
        isLocal = size > 0 && IsLocalRoute(answer.data(), size);
    }
    close(kernel);
    return isLocal;
}

}  // namespace engine
