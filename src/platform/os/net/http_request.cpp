#include "platform/os/net/http_request.h"

#include <curl/curl.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include "platform/base/strings.h"
#include "platform/os/files.h"
#include "platform/os/net/address_lookup.h"
#include "platform/os/net/address_scope.h"
#include "platform/os/net/environment_proxy.h"
#include "platform/os/net/own_addresses.h"

namespace engine {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kSecureScheme = "https://";
constexpr long kMostRedirects = 10;
/// The two redirects after which a form is posted again; after the others the next request is a GET.
constexpr long kTemporaryRedirect = 307;
constexpr long kPermanentRedirect = 308;
/// Hosts that are always reached directly, as a mirror on this machine is.
constexpr std::array<std::string_view, 3> kNeverProxied = {"localhost", "127.0.0.1", "::1"};
constexpr long kConnectTimeoutSeconds = 30;
constexpr long kReceiveBufferSize = 256 * 1024;  // a frame's poll takes only so many buffers
constexpr int kWaitStepMilliseconds = 100;
constexpr curl_off_t kMostReservedBytes = 64 << 20;  // the announced length is only the server's word
constexpr double kAssumedBytesLeft = 1 << 20;
constexpr long kPartialContent = 206;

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

struct UrlParts {
    std::string scheme;
    std::string host;  // an IPv6 address in brackets
    std::string port;
    bool operator==(const UrlParts&) const = default;
};

/// Of an address as the network library reads it, which takes http where the scheme is left out.
std::optional<UrlParts> PartsOf(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME | CURLU_NON_SUPPORT_SCHEME) != 0)
        return std::nullopt;
    const auto part = [&](CURLUPart which) {
        char* text = nullptr;
        curl_url_get(parsed.get(), which, &text, CURLU_DEFAULT_PORT);
        return ToLower(TakeText(text));
    };
    return UrlParts{part(CURLUPART_SCHEME), part(CURLUPART_HOST), part(CURLUPART_PORT)};
}

std::string HostOf(const std::optional<UrlParts>& parts) {
    if (!parts) return "";
    const std::string_view host = parts->host;
    return host.starts_with('[') && host.ends_with(']') ? std::string(host.substr(1, host.size() - 2)) : parts->host;
}

std::string ProxyFor(const UrlParts& parts) {
    const std::string host = HostOf(parts);
    if (std::ranges::find(kNeverProxied, host) != kNeverProxied.end()) return "";
    return ProxyFromEnvironment(parts.scheme, host);
}

}  // namespace

class HttpRequest::Transfer {
public:
    Transfer(std::string_view url, const HttpOptions& options)
        : m_Url(url), m_Options(options), m_Begun(std::chrono::steady_clock::now()) {
        if (url.starts_with(kFileScheme)) {
            ReadFile(FileOf(url));
            return;
        }
        const std::string first = ReplaceAll(url, " ", "%20");
        // Whoever sits on a plain hop could otherwise change what a secure mirror sends.
        m_IsSecure = ToLower(first).starts_with(kSecureScheme);
        m_IsPost = options.form.has_value();
        m_Hop = HopTo(first);
        m_Origin = m_Hop.parts;
        Begin();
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

    /// Moves on a redirect that waits for the addresses of a name.
    void Advance() {
        if (m_Stage != Stage::LookingUp) return;
        if (IsPastTime()) {
            Fail(TimeoutText());
        } else if (m_SenderLookup->IsDone() && (!m_TargetLookup || m_TargetLookup->IsDone())) {
            JudgeAndBegin();
        }
    }

    bool IsDone() const { return m_Stage == Stage::Done; }

    /// Also while the body arrives.
    long CurrentStatus() const {
        long code = status;
        if (m_Handle) curl_easy_getinfo(m_Handle, CURLINFO_RESPONSE_CODE, &code);
        return code;
    }

    Bytes body;
    std::string error;
    /// Failed for what it is, not by chance: another try would fail alike.
    bool isRefused = false;
    long status = 0;
    float progress = 0;

private:
    enum class Stage { Transferring, LookingUp, Done };

    /// One request of the chain that redirects make.
    struct Hop {
        std::string url;
        std::optional<UrlParts> parts;
        std::string proxy;  // empty: connects directly
    };

    /// The host that sent the redirect which the current hop follows, as near as it lies to this machine.
    struct Sender {
        std::string address;
        AddressScope scope;
    };

    static Hop HopTo(const std::string& url) {
        Hop hop{url, PartsOf(url), ""};
        if (hop.parts) hop.proxy = ProxyFor(*hop.parts);
        return hop;
    }

    void ReadFile(const std::filesystem::path& file) {
        m_Stage = Stage::Done;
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

    bool IsPastLargest(size_t size) const {
        return m_Options.largestBody > 0 && size > static_cast<size_t>(m_Options.largestBody);
    }

    /// The bytes of the file that come before the body: those that a range request left out, when it was answered.
    size_t BytesBefore() const {
        long code = 0;
        curl_easy_getinfo(m_Handle, CURLINFO_RESPONSE_CODE, &code);
        return code == kPartialContent ? static_cast<size_t>(m_Options.firstByte) : 0;
    }

    std::string TooLargeText() const {
        return Format("{0} sends more than the {1} bytes that it may", m_Url, m_Options.largestBody);
    }

    bool IsPastTime() const { return m_Options.timeoutSeconds > 0 && SecondsLeft() <= 0; }

    double SecondsLeft() const {
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - m_Begun;
        return m_Options.timeoutSeconds - spent.count();
    }

    std::string TimeoutText() const {
        return Format("{0} takes more than the {1} seconds that it may", m_Url, m_Options.timeoutSeconds);
    }

    /// Starts the current hop.
    void Begin() {
        m_Stage = Stage::Transferring;
        m_IsRedirected = false;
        m_RefusedHop.clear();
        m_ReachedAddress.clear();
        *m_ErrorDetail = 0;
        m_Handle = curl_easy_init();
        Set(CURLOPT_URL, m_Hop.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, !m_Sender ? "http,https,ftp" : m_IsSecure ? "https" : "http,https");
        // Each hop's proxy is chosen above, so that no exemption of the environment's lets a redirect pass unjudged.
        Set(CURLOPT_PROXY, m_Hop.proxy.c_str());
        Set(CURLOPT_NOPROXY, "");
        if (const char* certificates = TrustedCertificates()) Set(CURLOPT_CAINFO, certificates);
        if (m_Options.firstByte > 0) Set(CURLOPT_RANGE, Format("{0}-", m_Options.firstByte).c_str());
        if (m_Options.largestBody > 0) Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_Options.largestBody));
        Set(CURLOPT_FAILONERROR, 1L);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_BUFFERSIZE, kReceiveBufferSize);
        Set(CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
        if (m_Options.timeoutSeconds > 0) Set(CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(SecondsLeft() * 1000)));
        Set(CURLOPT_ERRORBUFFER, m_ErrorDetail);
        Set(CURLOPT_OPENSOCKETFUNCTION, &Transfer::OpenSocket);
        Set(CURLOPT_OPENSOCKETDATA, this);
        Set(CURLOPT_PREREQFUNCTION, &Transfer::BeforeRequest);
        Set(CURLOPT_PREREQDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &Transfer::ReceiveHeader);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_PRIVATE, this);
        if (m_IsPost) Set(CURLOPT_COPYPOSTFIELDS, EncodeForm(*m_Options.form).c_str());
        if (!m_Options.user.empty() && m_Hop.parts == m_Origin) {
            Set(CURLOPT_USERNAME, m_Options.user.c_str());
            Set(CURLOPT_PASSWORD, m_Options.password.c_str());
            Set(CURLOPT_HTTPAUTH, CURLAUTH_ANY);
        }
        curl_multi_add_handle(SharedMulti(), m_Handle);
    }

    /// Before every new connection, with the address it is about to reach.
    static curl_socket_t OpenSocket(void* self, curlsocktype, curl_sockaddr* address) {
        if (!static_cast<Transfer*>(self)->MayConnect(address->addr)) return CURL_SOCKET_BAD;
        return socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    }

    /// Before every request, also on a connection that an earlier transfer left open.
    static int BeforeRequest(void* self, char* address, char*, int, int) {
        auto* transfer = static_cast<Transfer*>(self);
        if (!transfer->m_Hop.proxy.empty()) return CURL_PREREQFUNC_OK;
        transfer->m_ReachedAddress = address;
        const OwnAddresses own = transfer->m_Sender ? OwnAddresses::Read() : OwnAddresses();
        const std::optional<AddressScope> scope = ScopeOfAddress(address, own);
        return !scope || transfer->MayReach(address, *scope) ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
    }

    /// A proxy's address is the environment's to give, not the remote server's, and a redirect through it is judged
    /// before it begins.
    bool MayConnect(const sockaddr& address) {
        if (!m_Sender || !m_Hop.proxy.empty()) return true;
        const std::optional<AddressScope> scope = ScopeOfAddress(address, OwnAddresses::Read());
        return !scope || MayReach(AddressText(address), *scope);
    }

    /// A redirect may not lead nearer to this machine than the host that sent it, so that a remote server cannot
    /// make the client call on the player's own services or network. Each address of the host it names is judged,
    /// since that name too is the remote server's to give.
    bool MayReach(const std::string& address, AddressScope scope) {
        if (!m_Sender || !IsNearer(scope, m_Sender->scope)) return true;
        m_RefusedHop = Format("it leads from {0}, a {1} address, to {2}, a {3} one", m_Sender->address,
                              DescribeScope(m_Sender->scope), address, DescribeScope(scope));
        return false;
    }

    static size_t ReceiveHeader(char* data, size_t, size_t size, void* self) {
        const std::string_view line(data, size);
        if (line != "\r\n" && line != "\n") return size;
        // A redirect's own body is not wanted: the transfer stops here, and `Finish` follows it.
        auto* transfer = static_cast<Transfer*>(self);
        transfer->m_IsRedirected = !transfer->RedirectTarget().empty();
        return transfer->m_IsRedirected ? 0 : size;
    }

    /// Empty unless the response is a redirect.
    std::string RedirectTarget() const {
        long code = 0;
        curl_easy_getinfo(m_Handle, CURLINFO_RESPONSE_CODE, &code);
        char* target = nullptr;
        curl_easy_getinfo(m_Handle, CURLINFO_REDIRECT_URL, &target);
        return code >= 300 && code < 400 && target ? target : "";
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
        if (IsPastLargest(BytesBefore() + body.size() + bytes.size())) {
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
        if (m_IsRedirected || result == CURLE_OK) {
            if (const std::string target = RedirectTarget(); !target.empty()) {
                Release();
                Follow(target);
                return;
            }
        }
        if (result == CURLE_OK) {
            progress = 1;
        } else if (m_IsTooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            body.clear();
            error = TooLargeText();
            isRefused = true;
        } else if (!m_RefusedHop.empty()) {
            Refuse(m_Hop.url, m_RefusedHop);
        } else {
            error = *m_ErrorDetail ? m_ErrorDetail : curl_easy_strerror(result);
        }
        Release();
        m_Stage = Stage::Done;
    }

    /// Takes the next hop once the rules allow it. The host that sent the redirect is judged by where its request
    /// went: the address it connected to or, behind a proxy, what its name resolves to here; and so is the target of
    /// a hop through a proxy, whose own address says nothing of where it leads. A direct hop is judged at each
    /// address that it connects to.
    void Follow(const std::string& target) {
        if (const std::string rule = RuleAgainst(target); !rule.empty()) {
            Refuse(target, rule);
            return;
        }
        ++m_Redirects;
        if (status != kTemporaryRedirect && status != kPermanentRedirect) m_IsPost = false;
        const Hop sender = std::exchange(m_Hop, HopTo(target));
        m_SenderHost = sender.proxy.empty() ? m_ReachedAddress : HostOf(sender.parts);
        m_SenderLookup = std::make_unique<AddressLookup>(m_SenderHost);
        m_TargetLookup.reset();
        if (!m_Hop.proxy.empty()) m_TargetLookup = std::make_unique<AddressLookup>(HostOf(m_Hop.parts));
        m_Stage = Stage::LookingUp;
        Advance();
    }

    /// Empty when the redirect may be followed.
    std::string RuleAgainst(const std::string& target) const {
        const std::optional<UrlParts> parts = PartsOf(target);
        const std::string scheme = parts ? parts->scheme : "";
        if (m_IsSecure && scheme != "https") return "a transfer begun on https stays on https";
        if (scheme != "http" && scheme != "https") return "only http and https are followed";
        if (m_Redirects >= kMostRedirects) return Format("no more than {0} redirects are followed", kMostRedirects);
        return "";
    }

    void JudgeAndBegin() {
        const OwnAddresses own = OwnAddresses::Read();
        m_Sender = FarthestOf(m_SenderLookup->Addresses(), own);
        if (!m_Sender) m_Sender = Sender{m_SenderHost, AddressScope::Public};  // known only to the proxy
        if (m_TargetLookup) {
            for (const std::string& address : m_TargetLookup->Addresses()) {
                const std::optional<AddressScope> scope = ScopeOfAddress(address, own);
                if (scope && !MayReach(address, *scope)) {
                    Refuse(m_Hop.url, m_RefusedHop);
                    return;
                }
            }
        }
        m_SenderLookup.reset();
        m_TargetLookup.reset();
        Begin();
    }

    /// The address that lies farthest from this machine: a host whose name also names nearer addresses may send a
    /// redirect to none of them.
    static std::optional<Sender> FarthestOf(const std::vector<std::string>& addresses, const OwnAddresses& own) {
        std::optional<Sender> farthest;
        for (const std::string& address : addresses) {
            const std::optional<AddressScope> scope = ScopeOfAddress(address, own);
            if (scope && (!farthest || IsNearer(farthest->scope, *scope))) farthest = Sender{address, *scope};
        }
        return farthest;
    }

    void Refuse(const std::string& target, const std::string& rule) {
        error = Format("{0} redirects to {1}, which is refused: {2}", m_Url, target, rule);
        isRefused = true;
        body.clear();
        m_Stage = Stage::Done;
    }

    void Fail(const std::string& text) {
        error = text;
        body.clear();
        m_Stage = Stage::Done;
    }

    void Release() {
        if (!m_Handle) return;
        curl_multi_remove_handle(SharedMulti(), m_Handle);
        curl_easy_cleanup(std::exchange(m_Handle, nullptr));
    }

    std::string m_Url;
    HttpOptions m_Options;
    std::chrono::steady_clock::time_point m_Begun;
    Stage m_Stage = Stage::Transferring;
    bool m_IsSecure = false;
    bool m_IsPost = false;
    bool m_IsTooLarge = false;
    bool m_IsRedirected = false;
    long m_Redirects = 0;
    /// Where the first request went: credentials go nowhere else.
    std::optional<UrlParts> m_Origin;
    Hop m_Hop;
    /// The address that the current direct hop's request went to.
    std::string m_ReachedAddress;
    /// None on the first hop, which goes where the caller sends it.
    std::optional<Sender> m_Sender;
    /// While a redirect waits: where the sender's request went, and what both ends resolve to.
    std::string m_SenderHost;
    std::unique_ptr<AddressLookup> m_SenderLookup;
    std::unique_ptr<AddressLookup> m_TargetLookup;  // none for a direct hop, judged as it connects
    std::string m_RefusedHop;
    CURL* m_Handle = nullptr;
    char m_ErrorDetail[CURL_ERROR_SIZE] = {};
};

HttpRequest::HttpRequest(std::string_view url, const HttpOptions& options)
    : m_Transfer(std::make_unique<Transfer>(url, options)) {}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::Poll() {
    if (m_Transfer->IsDone()) return true;
    Transfer::PollAll();
    m_Transfer->Advance();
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
    return static_cast<int>(m_Transfer->CurrentStatus());
}

Bytes& HttpRequest::Body() {
    return m_Transfer->body;
}

}  // namespace engine
