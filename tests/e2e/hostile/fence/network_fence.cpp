// These take the place of the C library's functions in the whole program, its shared libraries included.
#include <dlfcn.h>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

namespace {

bool IsLoopback(const sockaddr& address) {
    if (address.sa_family != AF_INET) return false;
    return ntohl(reinterpret_cast<const sockaddr_in&>(address).sin_addr.s_addr) == INADDR_LOOPBACK;
}

int Refuse() {
    errno = EACCES;
    return -1;
}

}  // namespace

/// Only streams, since a datagram leaves without a `connect`.
extern "C" int socket(int domain, int type, int protocol) noexcept {
    const bool isStream = (type & ~(SOCK_NONBLOCK | SOCK_CLOEXEC)) == SOCK_STREAM;
    return isStream ? static_cast<int>(syscall(SYS_socket, domain, type, protocol)) : Refuse();
}

extern "C" int connect(int descriptor, const sockaddr* address, socklen_t size) {
    return IsLoopback(*address) ? static_cast<int>(syscall(SYS_connect, descriptor, address, size)) : Refuse();
}

extern "C" int getaddrinfo(const char* host, const char* service, const addrinfo* hints, addrinfo** result) {
    static const auto original = reinterpret_cast<decltype(&getaddrinfo)>(dlsym(RTLD_NEXT, "getaddrinfo"));
    addrinfo numeric = hints ? *hints : addrinfo{};
    numeric.ai_flags |= AI_NUMERICHOST;
    return original(host, service, &numeric, result);
}
