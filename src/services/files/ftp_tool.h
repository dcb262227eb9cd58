#pragma once

#include <string>

#include "platform/base/bytes.h"

/// Uploads to an SFTP server, and a download that logs how much came. The server must present the host key that the
/// package's `ServiceSettings` name, and the login goes to no other kind of address. Failures are logged.
class FTPTool {
public:
    /// Replaces the package's user name and password.
    static void SetUsrPwd(const std::string& user, const std::string& pwd);

    /// These replace the remote file. A relative path starts at the login folder.
    static void Upload(const std::string& host, const std::string& path, const engine::Bytes& bytes);
    static void UploadAsync(const std::string& host, const std::string& path, engine::Bytes bytes);
    static void UploadStr(const std::string& host, const std::string& path, const std::string& content);

    /// `url` is "sftp://host[:port]/path". What comes is not logged, since it may be anything.
    static void Download(const std::string& url);
};
