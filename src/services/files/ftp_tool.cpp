/*
 * Sends bytes to an SFTP server, on the calling thread or in the background, and runs a download
 * that reports its size. The methods share one Transfers object, which holds the login, the
 * running uploads and the stop signal for them. The login starts from ServiceSettings, and
 * SetUsrPwd changes it for transfers that start later. Transfers run inside RunGuarded, background
 * ones included.
 */
#include "services/files/ftp_tool.h"

#include <future>
#include <list>

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/base/single.h"
#include "platform/base/strings.h"
#include "platform/os/net/sftp.h"
#include "platform/os/net/web_address.h"
#include "services/files/service_settings.h"

using namespace engine;

namespace {

constexpr double kAsyncConnectSeconds = 4;
constexpr std::string_view kSftpScheme = "sftp://";

struct Transfers {
    Transfers() {
        const ServiceSettings& settings = ServiceSettings::Get();
        Credentials = {settings.transferUser, settings.transferPassword, settings.transferFingerprint,
                       settings.transferPort};
    }

    // Runs before the members are destroyed, `uploads` first among them. The futures then wait for
    // their threads, which have already been asked to stop.
    ~Transfers() { shutdown.request_stop(); }

    SftpLogin Credentials;
    std::stop_source shutdown;
    std::list<std::future<void>> uploads;  // each waits for its thread when it goes
};

}  // namespace

void FTPTool::SetUsrPwd(const std::string& user, const std::string& pwd) {
    // Changes the shared login in place; the fingerprint and port from the settings stay.
    SftpLogin& login = Single<Transfers>().Credentials;
    login.user = user;
    login.password = pwd;
}

void FTPTool::Upload(const std::string& host, const std::string& path, const Bytes& bytes) {
    RunGuarded("FTPTool.Upload", [&] { Sftp::Upload(Single<Transfers>().Credentials, host, path, bytes); });
}

void FTPTool::UploadAsync(const std::string& host, const std::string& path, Bytes bytes) {
    Transfers& transfers = Single<Transfers>();
    // Drops finished uploads, so the list does not grow with every call. A wait of 0 seconds only
    // asks for the state and does not block.
    transfers.uploads.remove_if([](const std::future<void>& upload) {
        return upload.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });

    // The thread gets its own copy, so a later SetUsrPwd does not touch a running upload, and the
    // short connect time stays out of the shared login.
    SftpLogin login = transfers.Credentials;
    login.connectSeconds = kAsyncConnectSeconds;
    auto upload = [login, host, path, bytes = std::move(bytes), stop = transfers.shutdown.get_token()] {
        // The guard has to be inside the thread: an exception that left it would be stored in the
        // future, whose result is not fetched.
        RunGuarded("FTPTool.UploadAsync", [&] { Sftp::Upload(login, host, path, bytes, stop); });
    };
    // The future must be kept: one from std::async waits in its destructor, so dropping it here
    // would make the call block.
    transfers.uploads.push_back(std::async(std::launch::async, std::move(upload)));
}

void FTPTool::UploadStr(const std::string& host, const std::string& path, const std::string& content) {
    UploadAsync(host, path, ToBytes(content));
}

void FTPTool::Download(const std::string& url) {
    // The login belongs to the transfer servers, and only SFTP checks the host and keeps the password from the wire.
    if (!ToLower(url).starts_with(kSftpScheme)) {
        Log::Error("FTPTool.Download: {0} is refused: the transfer login goes only to sftp addresses",
                   QuotedAddress(url));
        return;
    }
    const SftpLogin& login = Single<Transfers>().Credentials;
    RunGuarded("FTPTool.Download", [&] {
        const size_t size = Sftp::Download(login, url).size();
        Log::Info("FTPTool.Download: {0} bytes from {1}", size, QuotedAddress(url));
    });
}
