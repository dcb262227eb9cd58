#include "platform/os/net/http_request.h"

#include <curl/curl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

#include "platform/base/credentials.h"
#include "platform/base/strings.h"
#include "platform/os/files.h"
#include "platform/os/net/address_lookup.h"
#include "platform/os/net/address_scope.h"
#include "platform/os/net/body_range.h"
#include "platform/os/net/connection_address.h"
#include "platform/os/net/own_addresses.h"
#include "platform/os/net/proxy_route.h"
#include "platform/os/net/redirect_rule.h"

namespace engine {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kSecureScheme = "https://";
/// The two redirects after which a form is posted again; after the others the next request is a GET.
constexpr long kTemporaryRedirect = 307;
constexpr long kPermanentRedirect = 308;
/// For the names a hop needs and its connection together, as the network library counts it.
constexpr double kConnectTimeoutSeconds = 30;
constexpr long kReceiveBufferSize = 256 * 1024;  // a frame's poll takes only so many buffers
constexpr int kWaitStepMilliseconds = 100;
constexpr curl_off_t kMostReservedBytes = 64 << 20;  // the announced length is only the server's word
constexpr double kAssumedBytesLeft = 1 << 20;
constexpr std::string_view kStatusLine = "http/";
constexpr std::string_view kContentRange = "content-range:";

/// All transfers share one multi handle, and with it their connections.
CURLM* SharedMulti() {
    static const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    return multi.get();
}

std::string EncodeForm(const HttpOptions::Form& form) {
    const auto escape = [](const std::string& text) {
        return TakeCurlText(curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())));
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

/// The port that a hop connects to; 0 where it has none.
std::uint16_t PortOf(const std::optional<UrlParts>& parts) {
    std::uint16_t port = 0;
    if (parts) std::from_chars(parts->port.data(), parts->port.data() + parts->port.size(), port);
    return port;
}

/// Binds the socket to a port of the kernel's choice on any address, as a connection would be; gives its address.
std::optional<sockaddr_storage> BoundToAnyPort(int opened, int family) {
    if (family != AF_INET && family != AF_INET6) return std::nullopt;
    sockaddr_storage bound = {};
    bound.ss_family = static_cast<sa_family_t>(family);
    socklen_t size = family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
    if (bind(opened, reinterpret_cast<sockaddr*>(&bound), size) != 0) return std::nullopt;
    if (getsockname(opened, reinterpret_cast<sockaddr*>(&bound), &size) != 0) return std::nullopt;
    return bound;
}

/// Callers join "file://" and a plain path, so the name is taken as it stands before it is taken as escaped.
std::filesystem::path FileOf(std::string_view url) {
    const std::string path(url.substr(0, url.find('?')).substr(kFileScheme.size()));
    return Files::Exists(path) ? path : TakeCurlText(curl_easy_unescape(nullptr, path.c_str(), 0, nullptr));
}

}  // namespace

class HttpRequest::Transfer {
public:
    Transfer(std::string_view url, const HttpOptions& options)
        : m_Url(WithoutCredentials(url)),
          m_Options(options),
          m_Begun(std::chrono::steady_clock::now()),
          m_Rule(ToLower(url).starts_with(kSecureScheme)) {
        if (url.starts_with(kFileScheme)) {
            ReadFile(FileOf(url));
            return;
        }
        const std::string first = ReplaceAll(url, " ", "%20");
        m_IsPost = options.form.has_value();
        m_Hop = HopTo(first);
        m_Origin = m_Hop.parts;
        LookUp();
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

    /// Moves on a hop that waits for the addresses of its names.
    void Advance() {
        if (m_Stage != Stage::LookingUp) return;
        if (IsPastTime()) {
            Fail(TimeoutText());
        } else if (SecondsOfHop() >= kConnectTimeoutSeconds) {
            Fail(Format("{0}: no address came for {1} within {2} seconds", m_Url, LookedUpNames(),
                        kConnectTimeoutSeconds));
        } else if (IsDone(m_TargetLookup) && IsDone(m_ProxyLookup)) {
            JudgeAndBegin();
        }
    }

    bool IsDone() const { return m_Stage == Stage::Done; }

    std::int64_t BodyStart() const { return m_Range.Start(); }
    std::int64_t Received() const { return m_Received; }

    std::optional<std::int64_t> FileSize() const {
        if (m_Range.FileSize() || m_Range.End()) return m_Range.FileSize();
        return m_WholeLength;
    }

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
    /// A 206 that does not fit the file.
    bool isMisfit = false;
    long status = 0;
    float progress = 0;

private:
    enum class Stage { Transferring, LookingUp, Done };

    /// One request of the chain that redirects make.
    struct Hop {
        std::string url;
        std::optional<UrlParts> parts;
        ProxyRoute route;
    };

    static Hop HopTo(const std::string& url) {
        const std::optional<UrlParts> parts = PartsOf(url);
        return Hop{url, parts, ProxyRoute::To(parts)};
    }

    static bool IsDone(const std::unique_ptr<AddressLookup>& lookup) { return !lookup || lookup->IsDone(); }

    double SecondsOfHop() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_HopBegun).count();
    }

    std::string LookedUpNames() const {
        std::vector<std::string> names;
        if (m_TargetLookup && !m_TargetLookup->IsDone()) names.push_back(HostOf(m_Hop.parts));
        if (m_ProxyLookup && !m_ProxyLookup->IsDone()) names.push_back("the proxy " + HostOf(m_Hop.route.Proxy()));
        return Join(names, " and ");
    }

    /// Looks up, on threads of their own, the names that the hop needs: no lookup of the network library's may hold
    /// up a frame, neither while it runs nor when the transfer ends before it does. The host is looked up unless a
    /// proxy takes the first hop, whose host is the proxy's to find; the proxy's name is looked up here too.
    void LookUp() {
        m_Stage = Stage::LookingUp;
        m_HopBegun = std::chrono::steady_clock::now();
        m_TargetLookup.reset();
        m_ProxyLookup.reset();
        if (!m_Hop.route.IsDirect()) {
            if (!m_Hop.route.Proxy()) {
                RefuseProxy();
                return;
            }
            m_ProxyLookup = std::make_unique<AddressLookup>(m_Hop.route.Proxy()->host);
        }
        const bool isJudged = !m_Hop.route.IsNamedToTheProxy() || m_Rule.IsRedirected();
        if (m_Hop.parts && !m_Hop.parts->host.empty() && isJudged) {
            m_TargetLookup = std::make_unique<AddressLookup>(m_Hop.parts->host);
        }
        Advance();
    }

    /// A proxy that cannot be read is named without its user and password, and is not tried again.
    void RefuseProxy() {
        Fail(Format("{0} cannot be fetched: the proxy that the environment names, '{1}', cannot be read", m_Url,
                    m_Hop.route.Shown()));
        isRefused = true;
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
            m_Received = std::ssize(body);
            m_WholeLength = m_Received;
            if (m_Options.receiveBody && !m_Options.receiveBody(0, std::exchange(body, {}))) {
                error = Format("{0} cannot be kept", m_Url);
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
        m_Rule.ClearRefusal();
        m_ReachedAddress.clear();
        m_Reached.reset();
        *m_ErrorDetail = 0;
        m_Handle = curl_easy_init();
        m_Hop.route.Apply(m_Handle, m_Hop.url, m_Hop.parts, m_TargetAddresses, m_ProxyAddresses);
        Set(CURLOPT_PROTOCOLS_STR, ProtocolsOfHop());
        if (const char* certificates = TrustedCertificates()) Set(CURLOPT_CAINFO, certificates);
        if (m_Options.firstByte > 0) Set(CURLOPT_RANGE, Format("{0}-", m_Options.firstByte).c_str());
        if (m_Options.largestBody > 0) Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_Options.largestBody));
        Set(CURLOPT_FAILONERROR, 1L);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_BUFFERSIZE, kReceiveBufferSize);
        Set(CURLOPT_CONNECTTIMEOUT_MS, std::max(1L, std::lround((kConnectTimeoutSeconds - SecondsOfHop()) * 1000)));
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

    /// Whoever sits on a plain hop could otherwise change what a secure mirror sends.
    const char* ProtocolsOfHop() const {
        if (!m_Rule.IsRedirected()) return "http,https,ftp";
        return m_Rule.IsSecure() ? "https" : "http,https";
    }

    /// Before every new connection, with the address it is about to reach.
    static curl_socket_t OpenSocket(void* self, curlsocktype, curl_sockaddr* address) {
        const int opened = socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
        if (opened < 0 || static_cast<Transfer*>(self)->MayConnect(opened, address->addr)) return opened;
        close(opened);
        return CURL_SOCKET_BAD;
    }

    /// Before every request, also on a connection that an earlier transfer left open: by then the connection has its
    /// whole address, and the kernel is asked about all of it.
    static int BeforeRequest(void* self, char* address, char* local, int port, int localPort) {
        auto* transfer = static_cast<Transfer*>(self);
        if (!transfer->m_Hop.route.IsDirect()) return CURL_PREREQFUNC_OK;
        transfer->m_ReachedAddress = address;
        transfer->m_Reached = ConnectionAddress::Of(address, port, local, localPort);
        if (!transfer->m_Rule.IsRedirected() || !transfer->m_Reached) return CURL_PREREQFUNC_OK;
        const AddressScope scope = ScopeOfConnection(*transfer->m_Reached, OwnAddresses::Read());
        return transfer->m_Rule.MayReach(address, scope) ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
    }

    /// A proxy's address is the environment's to give, not the remote server's, and a redirect through it is judged
    /// before it begins. A direct one is judged by all that its connection has before it is made: the socket is
    /// bound here, so that a policy rule by its source port is seen too.
    bool MayConnect(int opened, const sockaddr& address) {
        if (!m_Rule.IsRedirected() || !m_Hop.route.IsDirect()) return true;
        const std::optional<sockaddr_storage> source = BoundToAnyPort(opened, address.sa_family);
        const auto* from = source ? reinterpret_cast<const sockaddr*>(&*source) : nullptr;
        const std::optional<ConnectionAddress> connection = ConnectionAddress::Of(address, from);
        return !connection ||
               m_Rule.MayReach(AddressText(address), ScopeOfConnection(*connection, OwnAddresses::Read()));
    }

    static size_t ReceiveHeader(char* data, size_t, size_t size, void* self) {
        const std::string_view line(data, size);
        auto* transfer = static_cast<Transfer*>(self);
        if (line != "\r\n" && line != "\n") {
            transfer->TakeHeader(line);
            return size;
        }
        // A redirect's own body is not wanted: the transfer stops here, and `Finish` follows it.
        transfer->m_IsRedirected = !transfer->RedirectTarget().empty();
        if (transfer->m_IsRedirected) return 0;
        transfer->PlaceBody();
        return transfer->m_Range.Misfit().empty() ? size : 0;
    }

    /// Each answer of the chain, a redirect's or an interim one's, brings headers of its own.
    void TakeHeader(std::string_view line) {
        const std::string lower = ToLower(line.substr(0, std::min(line.size(), kContentRange.size())));
        if (lower.starts_with(kStatusLine)) m_ContentRange.clear();
        if (lower != kContentRange) return;
        m_ContentRange = std::string(Trim(line.substr(kContentRange.size())));
    }

    void PlaceBody() {
        long code = 0;
        curl_easy_getinfo(m_Handle, CURLINFO_RESPONSE_CODE, &code);
        m_Range = BodyRange::Of(static_cast<int>(code), m_ContentRange, m_Options.firstByte, m_Options.fileSize);
        curl_off_t length = -1;
        curl_easy_getinfo(m_Handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        if (length >= 0) m_WholeLength = length;
    }

    std::string MisfitText() const {
        return Format("{0} answers with a part of the file that is not taken: {1}", m_Url, m_Range.Misfit());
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
        const std::int64_t reached = m_Range.Start() + m_Received + static_cast<std::int64_t>(bytes.size());
        if (IsPastLargest(reached)) {
            m_IsTooLarge = true;
            return false;
        }
        if (m_Range.End() && reached > *m_Range.End()) {
            m_IsPastItsRange = true;
            return false;
        }
        const std::int64_t at = m_Range.Start() + m_Received;
        m_Received += static_cast<std::int64_t>(bytes.size());
        curl_off_t length = -1;
        curl_easy_getinfo(m_Handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        if (m_Options.receiveBody) {
            if (!m_Options.receiveBody(at, bytes)) return false;
        } else {
            if (length > 0) body.reserve(std::min(length, kMostReservedBytes));
            body.insert(body.end(), bytes.begin(), bytes.end());
        }
        const double received = static_cast<double>(m_Received);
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
        } else if (!m_Range.Misfit().empty() || m_IsPastItsRange) {
            body.clear();
            error = m_IsPastItsRange ? Format("{0} sends more than the bytes that its Content-Range names", m_Url)
                                     : MisfitText();
            isMisfit = true;
        } else if (m_IsTooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            body.clear();
            error = TooLargeText();
            isRefused = true;
        } else if (!m_Rule.Refusal().empty()) {
            Refuse(m_Hop.url, m_Rule.Refusal());
        } else {
            error = m_Hop.route.ShownIn(*m_ErrorDetail ? m_ErrorDetail : curl_easy_strerror(result));
        }
        Release();
        m_Stage = Stage::Done;
    }

    /// Takes the next hop once the rules allow it. The host that sent the redirect is not looked up again: it is
    /// judged as its own hop was, by the address that its request reached, or that was judged for it behind a proxy;
    /// a first hop through a proxy went where the caller sent it, and counts as public.
    void Follow(const std::string& target) {
        const std::optional<UrlParts> parts = PartsOf(target);
        if (const std::string rule = m_Rule.Against(parts ? parts->scheme : ""); !rule.empty()) {
            Refuse(target, rule);
            return;
        }
        if (status != kTemporaryRedirect && status != kPermanentRedirect) m_IsPost = false;
        if (!m_Hop.route.IsDirect() && m_TargetLookup) {
            m_Rule.SentBy(m_TargetAddresses.front(), m_TargetScope);
        } else if (m_Hop.route.IsDirect()) {
            const AddressScope scope =
                m_Reached ? ScopeOfConnection(*m_Reached, OwnAddresses::Read()) : AddressScope::Public;
            m_Rule.SentBy(m_ReachedAddress, scope);
        } else {
            m_Rule.SentBy(HostOf(m_Hop.parts), AddressScope::Public);
        }
        m_Rule.CountFollowed();
        m_Hop = HopTo(target);
        LookUp();
    }

    /// Every address of the host that a redirect leads to is judged, since its name is the remote server's to give.
    void JudgeAndBegin() {
        m_TargetAddresses = m_TargetLookup ? m_TargetLookup->Addresses() : std::vector<std::string>();
        m_ProxyAddresses = m_ProxyLookup ? m_ProxyLookup->Addresses() : std::vector<std::string>();
        if (m_ProxyLookup && m_ProxyAddresses.empty()) {
            Fail(Format("Could not resolve proxy: {0}", HostOf(m_Hop.route.Proxy())));
            return;
        }
        if (m_TargetLookup && m_TargetAddresses.empty()) {
            Fail(Format("Could not resolve host: {0}", HostOf(m_Hop.parts)));
            return;
        }
        if (m_Rule.IsRedirected() && m_TargetLookup) {
            const OwnAddresses own = OwnAddresses::Read();
            const std::uint16_t port = PortOf(m_Hop.parts);
            if (!m_Rule.MayReachAll(m_TargetAddresses, port, own)) {
                Refuse(m_Hop.url, m_Rule.Refusal());
                return;
            }
            const std::optional<in6_addr> judged = AsIpv6(m_TargetAddresses.front());
            m_TargetScope =
                judged ? ScopeOfConnection(ConnectionAddress::To(*judged, port), own) : AddressScope::Public;
        }
        Begin();
    }

    void Refuse(const std::string& target, const std::string& rule) {
        error = Format("{0} redirects to {1}, which is refused: {2}", m_Url, WithoutCredentials(target), rule);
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

    /// As errors name it.
    std::string m_Url;
    HttpOptions m_Options;
    std::chrono::steady_clock::time_point m_Begun;
    Stage m_Stage = Stage::Transferring;
    bool m_IsPost = false;
    bool m_IsTooLarge = false;
    bool m_IsPastItsRange = false;
    std::string m_ContentRange;  // of the latest answer
    BodyRange m_Range;
    std::int64_t m_Received = 0;                // of the body
    std::optional<std::int64_t> m_WholeLength;  // as a whole body's headers announce it
    bool m_IsRedirected = false;
    /// Where the first request went: credentials go nowhere else.
    std::optional<UrlParts> m_Origin;
    Hop m_Hop;
    /// The address that the current direct hop's request went to.
    std::string m_ReachedAddress;
    std::optional<ConnectionAddress> m_Reached;
    RedirectRule m_Rule;
    /// The names of the current hop: its host's, unless a proxy that resolves names takes the first hop, and its
    /// proxy's.
    std::chrono::steady_clock::time_point m_HopBegun;
    std::unique_ptr<AddressLookup> m_TargetLookup;
    std::unique_ptr<AddressLookup> m_ProxyLookup;
    std::vector<std::string> m_TargetAddresses;
    std::vector<std::string> m_ProxyAddresses;
    /// Of the address that a hop through a proxy was sent to.
    AddressScope m_TargetScope = AddressScope::Public;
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

std::int64_t HttpRequest::Received() const {
    return m_Transfer->Received();
}

std::int64_t HttpRequest::BodyStart() const {
    return m_Transfer->BodyStart();
}

std::optional<std::int64_t> HttpRequest::FileSize() const {
    return m_Transfer->FileSize();
}

bool HttpRequest::IsMisfit() const {
    return m_Transfer->isMisfit;
}

}  // namespace engine
