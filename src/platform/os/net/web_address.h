#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Addresses that a server or a downloaded file hands out may name a web page or file and nothing else: "http://" or
/// "https://" with a host, and no control characters, which a program that reads lines would split at. Any other
/// scheme ("file:", "smb:", "javascript:", ...) would reach the user's files, other machines or other programs.
/// Gives why `address` is not such an address, for the log; empty when it is one.
std::string WhyNotWebAddress(std::string_view address);

/// The address in quotes, with its control characters written out ("\\n", "\\x01"), so that it takes one line of a log.
std::string QuotedAddress(std::string_view address);

inline bool IsWebAddress(std::string_view address) {
    return WhyNotWebAddress(address).empty();
}

/// A web address on "https://".
bool IsSecureWebAddress(std::string_view address);

}  // namespace engine
