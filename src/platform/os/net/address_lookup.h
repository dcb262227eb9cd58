#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The addresses of a host name as this machine resolves it, looked up on a thread of its own so that a slow name
/// server holds up no frame. A literal address is its own answer at once. Destroying it waits for nothing: a lookup
/// still running is forgotten.
class AddressLookup {
public:
    explicit AddressLookup(std::string_view host);
    ~AddressLookup();
    AddressLookup(const AddressLookup&) = delete;
    AddressLookup& operator=(const AddressLookup&) = delete;

    bool IsDone() const;
    /// IPv4 and IPv6 addresses in text, without brackets; empty until it is done, and when the name resolves to none.
    std::vector<std::string> Addresses() const;

private:
    struct State;
    std::shared_ptr<State> m_State;
};

}  // namespace engine
