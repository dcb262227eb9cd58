#pragma once

#include <cstdint>
#include <stop_token>
#include <string>

#include "platform/base/bytes.h"

namespace engine {

struct SftpLogin {
    std::string user;
    std::string password;
    /// SHA-256 of the host key, in Base64. A server with another key is refused, and without one every server is.
    std::string hostKeyFingerprint;
    std::uint16_t port = 22;
    double connectSeconds = 30;
};

/// Blocking transfers, for any thread. A failure throws, and its message never holds the password.
namespace Sftp {

/// Replaces the remote file. A relative path starts at the login folder.
void Upload(const SftpLogin& login, const std::string& host, const std::string& path, ByteView content,
            std::stop_token stop = {});

/// `url` is "sftp://host[:port]/path".
Bytes Download(const SftpLogin& login, const std::string& url);

}  // namespace Sftp
}  // namespace engine
