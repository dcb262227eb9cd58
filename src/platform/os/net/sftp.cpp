/*
 * Uploads a buffer to an SFTP server or downloads a file into memory, blocking until the transfer
 * ends. Each call makes a session that sets the login, the host key check and the time limits on a
 * curl handle; the call then adds the address and its data callback, and `Run` performs the
 * transfer. Failures are thrown as `Error`.
 */
#include "platform/os/net/sftp.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

#include "platform/base/error.h"

namespace engine::Sftp {
namespace {

constexpr long kStallSeconds = 30;

/// One connection, for one transfer.
class Session {
public:
    Session(const SftpLogin& login, std::stop_token stop) : m_Stop(std::move(stop)) {
        // Refused before any connection, because the fingerprint is what the server's key is
        // compared with; without it curl would not be told which key to expect.
        if (login.hostKeyFingerprint.empty())
            throw Error("no host key fingerprint is set, so no SFTP server is trusted");
        if (!m_Curl || !m_Url) throw Error("cannot start an SFTP transfer");
        Set(CURLOPT_PROTOCOLS_STR, "sftp");
        Set(CURLOPT_SSH_HOST_PUBLIC_KEY_SHA256, login.hostKeyFingerprint.c_str());
        Set(CURLOPT_SSH_AUTH_TYPES, static_cast<long>(CURLSSH_AUTH_PASSWORD));
        Set(CURLOPT_USERNAME, login.user.c_str());
        Set(CURLOPT_PASSWORD, login.password.c_str());
        Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(login.connectSeconds * 1000));
        // Together with the next option this ends a transfer that stays below one byte a second
        // for `kStallSeconds`, while a slow one that still moves may take as long as it needs.
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
        Set(CURLOPT_NOSIGNAL, 1L);
        // Curl calls the progress function only with this switched off, and that function is what
        // notices a stop request.
        Set(CURLOPT_NOPROGRESS, 0L);
        Set(CURLOPT_XFERINFOFUNCTION, &IsStopped);
        Set(CURLOPT_XFERINFODATA, &m_Stop);
    }

    template <class Value>
    void Set(CURLoption option, Value value) {
        const CURLcode result = curl_easy_setopt(m_Curl.get(), option, value);
        if (result != CURLE_OK) throw Error("SFTP is not available: {0}", curl_easy_strerror(result));
    }

    void SetUrlPart(CURLUPart part, const std::string& text, unsigned flags = 0) {
        const CURLUcode result = curl_url_set(m_Url.get(), part, text.c_str(), flags);
        if (result != CURLUE_OK) throw Error("bad SFTP address: {0}", curl_url_strerror(result));
    }

    void SetPortUnlessGiven(std::uint16_t port) {
        char* given = nullptr;
        // The flags of 0 ask for no default port, so the call fails when the address names none,
        // and `given` stays null, which `curl_free` accepts.
        if (curl_url_get(m_Url.get(), CURLUPART_PORT, &given, 0) != CURLUE_OK) {
            SetUrlPart(CURLUPART_PORT, std::to_string(port));
        }
        curl_free(given);
    }

    void Run(std::string_view what) {
        char detail[CURL_ERROR_SIZE] = "";
        Set(CURLOPT_ERRORBUFFER, detail);
        Set(CURLOPT_CURLU, m_Url.get());
        const CURLcode result = curl_easy_perform(m_Curl.get());
        // The buffer lives on this stack frame, so the handle must let go of it before the
        // function returns or throws.
        Set(CURLOPT_ERRORBUFFER, nullptr);
        if (result != CURLE_OK)
            throw Error("SFTP {0} failed: {1}", what, *detail ? detail : curl_easy_strerror(result));
    }

private:
    static int IsStopped(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        // A value other than 0 makes curl abort the transfer.
        return static_cast<std::stop_token*>(stop)->stop_requested();
    }

    std::stop_token m_Stop;
    // Declared before the curl handle and so destroyed after it, since the handle refers to this
    // address.
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> m_Url{curl_url(), &curl_url_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_Curl{curl_easy_init(), &curl_easy_cleanup};
};

size_t Send(char* buffer, size_t size, size_t count, void* source) {
    // The caller's view is itself the read position: each call cuts off what it copied, and once
    // the view is empty the 0 returned tells curl that the data has ended.
    ByteView& remaining = *static_cast<ByteView*>(source);
    const size_t length = std::min(size * count, remaining.size());
    std::copy_n(remaining.begin(), length, buffer);
    remaining = remaining.subspan(length);
    return length;
}

size_t Receive(char* buffer, size_t size, size_t count, void* target) {
    Bytes& content = *static_cast<Bytes*>(target);
    content.insert(content.end(), buffer, buffer + size * count);
    return size * count;
}

}  // namespace

void Upload(const SftpLogin& login, const std::string& host, const std::string& path, ByteView content,
            std::stop_token stop) {
    Session session(login, std::move(stop));
    session.SetUrlPart(CURLUPART_SCHEME, "sftp");
    session.SetUrlPart(CURLUPART_HOST, host);
    // A path without a leading slash is taken from the login's home directory, which curl writes
    // as "/~/": "a.txt" becomes "/~/a.txt", while "/srv/a.txt" stays as it is.
    session.SetUrlPart(CURLUPART_PATH, path.starts_with('/') ? path : "/~/" + path, CURLU_URLENCODE);
    session.SetPortUnlessGiven(login.port);
    session.Set(CURLOPT_UPLOAD, 1L);
    session.Set(CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(content.size()));
    session.Set(CURLOPT_READFUNCTION, &Send);
    session.Set(CURLOPT_READDATA, &content);
    session.Run(Format("upload of {0} to {1}", path, host));
}

Bytes Download(const SftpLogin& login, const std::string& url) {
    // An empty stop token never asks for a stop, so only the time limits or an error end a
    // download early.
    Session session(login, {});
    session.SetUrlPart(CURLUPART_URL, url);
    session.SetPortUnlessGiven(login.port);
    Bytes content;
    session.Set(CURLOPT_WRITEFUNCTION, &Receive);
    session.Set(CURLOPT_WRITEDATA, &content);
    session.Run("download");
    return content;
}

}  // namespace engine::Sftp
