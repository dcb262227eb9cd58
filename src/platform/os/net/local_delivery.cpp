#include "platform/os/net/local_delivery.h"

#include <arpa/inet.h>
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
constexpr size_t kQuerySize = 256;

/// A route query, as "ip route get" asks it: a header, what is asked, and one attribute for each part of the
/// connection that is known.
class RouteQuery {
public:
    explicit RouteQuery(const ConnectionAddress& connection, bool withSource) {
        m_IsIpv4 = IN6_IS_ADDR_V4MAPPED(&connection.destination);
        Header().nlmsg_len = NLMSG_LENGTH(sizeof(rtmsg));
        Header().nlmsg_type = RTM_GETROUTE;
        Header().nlmsg_flags = NLM_F_REQUEST;
        Header().nlmsg_seq = 1;
        Route().rtm_family = m_IsIpv4 ? AF_INET : AF_INET6;
        Route().rtm_dst_len = AddAddress(RTA_DST, connection.destination);
        if (withSource && connection.source && IN6_IS_ADDR_V4MAPPED(&*connection.source) == m_IsIpv4) {
            Route().rtm_src_len = AddAddress(RTA_SRC, *connection.source);
        }
        AddPort(RTA_DPORT, connection.destinationPort);
        AddPort(RTA_SPORT, connection.sourcePort);
        Add(RTA_IP_PROTO, &connection.protocol, sizeof connection.protocol);
    }

    const void* Data() const { return m_Bytes.data(); }
    size_t Size() const { return reinterpret_cast<const nlmsghdr*>(m_Bytes.data())->nlmsg_len; }

private:
    nlmsghdr& Header() { return *reinterpret_cast<nlmsghdr*>(m_Bytes.data()); }
    rtmsg& Route() { return *static_cast<rtmsg*>(NLMSG_DATA(&Header())); }

    void Add(unsigned short type, const void* data, size_t size) {
        auto* attribute = reinterpret_cast<rtattr*>(m_Bytes.data() + NLMSG_ALIGN(Header().nlmsg_len));
        attribute->rta_type = type;
        attribute->rta_len = static_cast<unsigned short>(RTA_LENGTH(size));
        std::memcpy(RTA_DATA(attribute), data, size);
        Header().nlmsg_len = NLMSG_ALIGN(Header().nlmsg_len) + RTA_ALIGN(attribute->rta_len);
    }

    /// Gives the address's length in bits.
    unsigned char AddAddress(unsigned short type, const in6_addr& address) {
        const size_t size = m_IsIpv4 ? sizeof(in_addr) : sizeof(in6_addr);
        Add(type, m_IsIpv4 ? &address.s6_addr[12] : address.s6_addr, size);
        return static_cast<unsigned char>(size * 8);
    }

    /// A port that the connection does not have yet is left out.
    void AddPort(unsigned short type, std::uint16_t port) {
        if (port == 0) return;
        const std::uint16_t inNetworkOrder = htons(port);
        Add(type, &inNetworkOrder, sizeof inNetworkOrder);
    }

    alignas(nlmsghdr) std::array<unsigned char, kQuerySize> m_Bytes = {};
    bool m_IsIpv4 = false;
};

enum class Answer { Local, Elsewhere, Refused };

/// What kind of route the kernel's answer is; `Refused` where it answered with an error.
Answer KindOf(const unsigned char* answer, ssize_t size) {
    const auto* header = reinterpret_cast<const nlmsghdr*>(answer);
    for (int left = static_cast<int>(size); NLMSG_OK(header, left); header = NLMSG_NEXT(header, left)) {
        if (header->nlmsg_type == NLMSG_ERROR) return Answer::Refused;
        if (header->nlmsg_type != RTM_NEWROUTE) continue;
        const auto* route = static_cast<const rtmsg*>(NLMSG_DATA(header));
        return route->rtm_type == RTN_LOCAL ? Answer::Local : Answer::Elsewhere;
    }
    return Answer::Refused;
}

Answer Ask(int kernel, const RouteQuery& query) {
    sockaddr_nl to = {.nl_family = AF_NETLINK};
    if (sendto(kernel, query.Data(), query.Size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to) < 0) {
        return Answer::Refused;
    }
    alignas(nlmsghdr) std::array<unsigned char, kAnswerSize> answer;
    const ssize_t size = recv(kernel, answer.data(), answer.size(), 0);
    return size > 0 ? KindOf(answer.data(), size) : Answer::Refused;
}

}  // namespace

bool IsDeliveredLocally(const ConnectionAddress& connection) {
    const int kernel = socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (kernel < 0) return false;
    setsockopt(kernel, SOL_SOCKET, SO_RCVTIMEO, &kMostWaitForTheKernel, sizeof kMostWaitForTheKernel);
    Answer answer = Ask(kernel, RouteQuery(connection, true));
    // The kernel takes a source only where it is an address of an interface; a connection through a local route
    // may have another, and is asked about again without it.
    if (answer == Answer::Refused && connection.source) answer = Ask(kernel, RouteQuery(connection, false));
    close(kernel);
    return answer == Answer::Local;
}

}  // namespace engine
