/*
 * Resolves a host name on a detached thread and passes the result through a state that the object
 * and the thread own together. The constructor fills that state itself for a literal address and
 * otherwise starts the thread. Callers poll `IsDone` and then read `Addresses`, both under the
 * state's mutex.
 */
#include "platform/os/net/address_lookup.h"

#include <netdb.h>

#include <algorithm>
#include <mutex>
#include <thread>

#include "platform/os/net/address_scope.h"

namespace engine {

struct AddressLookup::State {
    mutable std::mutex mutex;
    bool isDone = false;
    std::vector<std::string> addresses;
};

namespace {

std::vector<std::string> Resolve(const std::string& host) {
    addrinfo hints = {};
    hints.ai_family = AF_UNSPEC;
    // Without a socket type, getaddrinfo would list each address once for every type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    std::vector<std::string> addresses;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return addresses;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        const std::string address = AddressText(*entry->ai_addr);
        if (!address.empty() && std::ranges::find(addresses, address) == addresses.end()) addresses.push_back(address);
    }
    freeaddrinfo(found);
    return addresses;
}

}  // namespace

AddressLookup::AddressLookup(std::string_view host) : m_State(std::make_shared<State>()) {
    std::string name(host);
    if (name.size() >= 2 && name.front() == '[' && name.back() == ']') name = name.substr(1, name.size() - 2);
    if (ScopeOfAddress(name)) {
        m_State->addresses = {name};
        m_State->isDone = true;
        return;
    }
    // Captures the shared state and not `this`, so the object may go while getaddrinfo still
    // blocks.
    std::thread([state = m_State, name = std::move(name)] {
        std::vector<std::string> addresses = Resolve(name);
        // Locked only after `Resolve` returns, so `IsDone` never waits for a name server.
        const std::lock_guard lock(state->mutex);
        state->addresses = std::move(addresses);
        state->isDone = true;
    }).detach();
}

AddressLookup::~AddressLookup() = default;

bool AddressLookup::IsDone() const {
    const std::lock_guard lock(m_State->mutex);
    return m_State->isDone;
}

std::vector<std::string> AddressLookup::Addresses() const {
    const std::lock_guard lock(m_State->mutex);
    return m_State->addresses;
}

}  // namespace engine
