#include "services/files/ftp_tool.h"

#include <future>
#include <list>

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/base/single.h"
#include "platform/base/strings.h"
#include "platform/os/http_request.h"
#include "platform/os/sftp.h"
#include "services/files/service_settings.h"

using namespace engine;

namespace {

constexpr double kAsyncConnectSeconds = 4;
constexpr double kDownloadSeconds = 100;

struct Transfers {
    Transfers() {
        const ServiceSettings& settings = ServiceSettings::Get();
        Credentials = {settings.transferUser, settings.transferPassword, settings.transferFingerprint,
                       settings.transferPort};
    }

    ~Transfers() { shutdown.request_stop(); }

    SftpLogin Credentials;
    std::stop_source shutdown;
    std::list<std::future<void>> uploads;  // each waits for its thread when it goes
};

Bytes DownloadFromWeb(const std::string& url, const SftpLogin& login) {
    HttpRequest request(url, {.user = login.user, .password = login.password, .timeoutSeconds = kDownloadSeconds});
    request.Wait();
    if (!request.ErrorText().empty()) throw Error(request.ErrorText());
    return std::move(request.Body());
}

}  // namespace

void FTPTool::SetUsrPwd(const std::string& user, const std::string& pwd) {
    SftpLogin& login = Single<Transfers>().Credentials;
    login.user = user;
    login.password = pwd;
}

void FTPTool::Upload(const std::string& host, const std::string& path, const Bytes& bytes) {
    RunGuarded("FTPTool.Upload", [&] { Sftp::Upload(Single<Transfers>().Credentials, host, path, bytes); });
}

void FTPTool::UploadAsync(const std::string& host, const std::string& path, Bytes bytes) {
    Transfers& transfers = Single<Transfers>();
    transfers.uploads.remove_if([](const std::future<void>& upload) {
        return upload.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });

    SftpLogin login = transfers.Credentials;
    login.connectSeconds = kAsyncConnectSeconds;
    auto upload = [login, host, path, bytes = std::move(bytes), stop = transfers.shutdown.get_token()] {
        RunGuarded("FTPTool.UploadAsync", [&] { Sftp::Upload(login, host, path, bytes, stop); });
    };
    transfers.uploads.push_back(std::async(std::launch::async, std::move(upload)));
}

void FTPTool::UploadStr(const std::string& host, const std::string& path, const std::string& content) {
    UploadAsync(host, path, ToBytes(content));
}

void FTPTool::Download(const std::string& url) {
    const SftpLogin& login = Single<Transfers>().Credentials;
    const bool isSftp = ToLower(url).starts_with("sftp://");
    RunGuarded("FTPTool.Download",
               [&] { Log::Info(AsText(isSftp ? Sftp::Download(login, url) : DownloadFromWeb(url, login))); });
}
