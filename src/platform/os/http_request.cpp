#include "platform/os/http_request.h"

#include <curl/curl.h>
#include <sys/socket.h>

#include "platform/base/strings.h"
#include "platform/os/address_scope.h"
#include "platform/os/files.h"

namespace engine {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kSecureScheme = "https://";
constexpr long kMostRedirects = 10;
constexpr long kConnectTimeoutSeconds = 30;
constexpr long kReceiveBufferSize = 256 * 1024;  // a frame's poll takes only so many buffers
constexpr int kWaitStepMilliseconds = 100;
constexpr curl_off_t kMostReservedBytes = 64 << 20;  // the announced length is only the server's word
constexpr double kAssumedBytesLeft = 1 << 20;

/// All transfers share one multi handle, and with it their connections.
CURLM* SharedMulti() {
    static const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    return multi.get();
}

std::string TakeText(char* text) {
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return text ? text : "";
}

std::string EncodeForm(const HttpOptions::Form& form) {
    const auto escape = [](const std::string& text) {
        return TakeText(curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())));
    };
    std::vector<std::string> fields;
    for (const auto& [name, value] : form) fields.push_back(escape(name) + "=" + escape(value));
    return Join(fields, "&");
}

/// The system's convention for another set of trusted certificates, which libcurl leaves to its callers.
const char* TrustedCertificates() {
    const char* file = std::getenv("SSL_CERT_FILE");
    return file && *file ? file : nullptr;
}

/// Callers join "file://" and a plain path, so the name is taken as it stands before it is taken as escaped.
std::filesystem::path FileOf(std::string_view url) {
    const std::string path(url.substr(0, url.find('?')).substr(kFileScheme.size()));
    return Files::Exists(path) ? path : TakeText(curl_easy_unescape(nullptr, path.c_str(), 0, nullptr));
}

}  // namespace

class HttpRequest::Transfer {
public:
    Transfer(std::string_view url, const HttpOptions& options) : m_Url(url), m_LargestBody(options.largestBody) {
        if (url.starts_with(kFileScheme)) {
            ReadFile(FileOf(url));
        } else {
            Start(ReplaceAll(url, " ", "%20"), options);
        }
    }

    ~Transfer() { Release(); }

    static void PollAll() {
        int count = 0;
        curl_multi_perform(SharedMulti(), &count);
        while (const CURLMsg* message = curl_multi_info_read(SharedMulti(), &count)) {
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            if (message->msg == CURLMSG_DONE) transfer->Finish(message->data.result);
        }
    }

    bool IsDone() const { return !m_Handle; }

    Bytes body;
    std::string error;
    /// Failed for what it is, not by chance: another try would fail alike.
    bool isRefused = false;
    long status = 0;
    float progress = 0;

private:
    void ReadFile(const std::filesystem::path& file) {
        try {
            body = Files::Read(file);
            if (IsPastLargest(body.size())) {
                body.clear();
                error = TooLargeText();
                isRefused = true;
                return;
            }
            progress = 1;
        } catch (const FileError& failure) {
            error = failure.what();
        }
    }

    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(m_Handle, option, value);
    }

    bool IsPastLargest(size_t size) const { return m_LargestBody > 0 && size > static_cast<size_t>(m_LargestBody); }

    std::string TooLargeText() const {
        return Format("{0} sends more than the {1} bytes that it may", m_Url, m_LargestBody);
    }

    void Start(const std::string& url, const HttpOptions& options) {
        m_Handle = curl_easy_init();
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https,ftp");
        // Whoever sits on a plain hop could otherwise change what a secure mirror sends.
        m_IsSecure = ToLower(url).starts_with(kSecureScheme);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, m_IsSecure ? "https" : "http,https");
        if (const char* certificates = TrustedCertificates()) Set(CURLOPT_CAINFO, certificates);
        if (m_LargestBody > 0) Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_LargestBody));
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        Set(CURLOPT_FAILONERROR, 1L);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        Set(CURLOPT_BUFFERSIZE, kReceiveBufferSize);
        Set(CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeoutSeconds * 1000));
        Set(CURLOPT_ERRORBUFFER, m_ErrorDetail);
        Set(CURLOPT_OPENSOCKETFUNCTION, &Transfer::OpenSocket);
        Set(CURLOPT_OPENSOCKETDATA, this);
        Set(CURLOPT_PREREQFUNCTION, &Transfer::BeforeRequest);
        Set(CURLOPT_PREREQDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_PRIVATE, this);
        if (options.form) Set(CURLOPT_COPYPOSTFIELDS, EncodeForm(*options.form).c_str());
        if (!options.user.empty()) {
            Set(CURLOPT_USERNAME, options.user.c_str());
            Set(CURLOPT_PASSWORD, options.password.c_str());
            Set(CURLOPT_HTTPAUTH, CURLAUTH_ANY);
        }
        curl_multi_add_handle(SharedMulti(), m_Handle);
    }

    /// Before every new connection, with the address it is about to reach.
    static curl_socket_t OpenSocket(void* self, curlsocktype, curl_sockaddr* address) {
        const std::optional<AddressScope> scope = ScopeOfAddress(address->addr);
        if (scope && !static_cast<Transfer*>(self)->MayReach(AddressText(address->addr), *scope))
            return CURL_SOCKET_BAD;
        return socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    }

    /// Before every request, also on a connection that an earlier transfer left open.
    static int BeforeRequest(void* self, char* address, char*, int, int) {
        auto* transfer = static_cast<Transfer*>(self);
        const std::optional<AddressScope> scope = ScopeOfAddress(address);
        if (!scope) return CURL_PREREQFUNC_OK;
        if (!transfer->MayReach(address, *scope)) return CURL_PREREQFUNC_ABORT;
        transfer->m_Reached = {address, *scope};
        return CURL_PREREQFUNC_OK;
    }

    /// A redirect may not lead nearer to this machine than the host that sent it, so that a remote server cannot
    /// make the client call on the player's own services or network. Each address of the host it names is judged,
    /// since that name too is the remote server's to give.
    bool MayReach(const std::string& address, AddressScope scope) {
        if (!m_Reached || !IsNearer(scope, m_Reached->scope)) return true;
        m_RefusedHop = Format("it leads from {0}, a {1} address, to {2}, a {3} one", m_Reached->address,
                              DescribeScope(m_Reached->scope), address, DescribeScope(scope));
        return false;
    }

    static size_t Receive(char* data, size_t, size_t size, void* self) {
        try {
            return static_cast<Transfer*>(self)->Append(AsBytes({data, size})) ? size : 0;
        } catch (const std::bad_alloc&) {
            return 0;  // fails the transfer
        }
    }

    /// False fails the transfer.
    bool Append(ByteView bytes) {
        if (IsPastLargest(body.size() + bytes.size())) {
            m_IsTooLarge = true;
            return false;
        }
        curl_off_t length = -1;
        curl_easy_getinfo(m_Handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        if (length > 0) body.reserve(std::min(length, kMostReservedBytes));
        body.insert(body.end(), bytes.begin(), bytes.end());
        const double received = static_cast<double>(body.size());
        const double expected = length > 0 ? static_cast<double>(length) : received + kAssumedBytesLeft;
        progress = static_cast<float>(std::min(received / expected, 1.0));
        return true;
    }

    void Finish(CURLcode result) {
        curl_easy_getinfo(m_Handle, CURLINFO_RESPONSE_CODE, &status);
        if (result == CURLE_OK) {
            progress = 1;
        } else if (m_IsTooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            body.clear();
            error = TooLargeText();
            isRefused = true;
        } else if (!m_RefusedHop.empty()) {
            error = Format("{0} redirects to {1}, which is refused: {2}", m_Url, EffectiveUrl(), m_RefusedHop);
            isRefused = true;
        } else if (const std::string refused = RefusedRedirect(result); !refused.empty()) {
            error = refused;
            isRefused = true;
        } else {
            error = *m_ErrorDetail ? m_ErrorDetail : curl_easy_strerror(result);
        }
        Release();
    }

    std::string EffectiveUrl() const {
        char* url = nullptr;
        curl_easy_getinfo(m_Handle, CURLINFO_EFFECTIVE_URL, &url);
        return url ? url : "";
    }

    /// Empty unless the transfer ended at a redirect that it was not allowed to follow.
    std::string RefusedRedirect(CURLcode result) const {
        long redirects = 0;
        curl_easy_getinfo(m_Handle, CURLINFO_REDIRECT_COUNT, &redirects);
        const std::string target = EffectiveUrl();
        if (result != CURLE_UNSUPPORTED_PROTOCOL || redirects == 0 || target.empty()) return "";
        const char* rule = m_IsSecure ? "a transfer begun on https stays on https" : "only http and https are followed";
        return Format("{0} redirects to {1}, which is refused: {2}", m_Url, target, rule);
    }

    void Release() {
        if (!m_Handle) return;
        curl_multi_remove_handle(SharedMulti(), m_Handle);
        curl_easy_cleanup(std::exchange(m_Handle, nullptr));
    }

    std::string m_Url;
    std::int64_t m_LargestBody = 0;
    bool m_IsSecure = false;
    bool m_IsTooLarge = false;
    /// The host of the last request, which a redirect leaves.
    struct Reached {
        std::string address;
        AddressScope scope;
    };
    std::optional<Reached> m_Reached;
    std::string m_RefusedHop;
    CURL* m_Handle = nullptr;
    char m_ErrorDetail[CURL_ERROR_SIZE] = {};
};

HttpRequest::HttpRequest(std::string_view url, const HttpOptions& options)
    : m_Transfer(std::make_unique<Transfer>(url, options)) {}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::Poll() {
    if (!m_Transfer->IsDone()) Transfer::PollAll();
    return m_Transfer->IsDone();
}

void HttpRequest::Wait() {
    while (!Poll()) curl_multi_poll(SharedMulti(), nullptr, 0, kWaitStepMilliseconds, nullptr);
}

float HttpRequest::Progress() const {
    return m_Transfer->progress;
}

const std::string& HttpRequest::ErrorText() const {
    return m_Transfer->error;
}

bool HttpRequest::IsRefused() const {
    return m_Transfer->isRefused;
}

int HttpRequest::Status() const {
    return static_cast<int>(m_Transfer->status);
}

Bytes& HttpRequest::Body() {
    return m_Transfer->body;
}

}  // namespace engine
