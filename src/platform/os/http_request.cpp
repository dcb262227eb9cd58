#include "platform/os/http_request.h"

#include <curl/curl.h>

#include "platform/base/strings.h"
#include "platform/os/files.h"

namespace engine {
namespace {

constexpr std::string_view kFileScheme = "file://";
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

/// Callers join "file://" and a plain path, so the name is taken as it stands before it is taken as escaped.
std::filesystem::path FileOf(std::string_view url) {
    const std::string path(url.substr(0, url.find('?')).substr(kFileScheme.size()));
    return Files::Exists(path) ? path : TakeText(curl_easy_unescape(nullptr, path.c_str(), 0, nullptr));
}

}  // namespace

class HttpRequest::Transfer {
public:
    Transfer(std::string_view url, const HttpOptions& options) {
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
    long status = 0;
    float progress = 0;

private:
    void ReadFile(const std::filesystem::path& file) {
        try {
            body = Files::Read(file);
            progress = 1;
        } catch (const FileError& failure) {
            error = failure.what();
        }
    }

    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(m_Handle, option, value);
    }

    void Start(const std::string& url, const HttpOptions& options) {
        m_Handle = curl_easy_init();
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https,ftp");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        Set(CURLOPT_FAILONERROR, 1L);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        Set(CURLOPT_BUFFERSIZE, kReceiveBufferSize);
        Set(CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeoutSeconds * 1000));
        Set(CURLOPT_ERRORBUFFER, m_ErrorDetail);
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

    static size_t Receive(char* data, size_t, size_t size, void* self) {
        try {
            static_cast<Transfer*>(self)->Append(AsBytes({data, size}));
            return size;
        } catch (const std::bad_alloc&) {
            return 0;  // fails the transfer
        }
    }

    void Append(ByteView bytes) {
        curl_off_t length = -1;
        curl_easy_getinfo(m_Handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        if (length > 0) body.reserve(std::min(length, kMostReservedBytes));
        body.insert(body.end(), bytes.begin(), bytes.end());
        const double received = static_cast<double>(body.size());
        const double expected = length > 0 ? static_cast<double>(length) : received + kAssumedBytesLeft;
        progress = static_cast<float>(std::min(received / expected, 1.0));
    }

    void Finish(CURLcode result) {
        curl_easy_getinfo(m_Handle, CURLINFO_RESPONSE_CODE, &status);
        if (result == CURLE_OK) {
            progress = 1;
        } else {
            error = *m_ErrorDetail ? m_ErrorDetail : curl_easy_strerror(result);
        }
        Release();
    }

    void Release() {
        if (!m_Handle) return;
        curl_multi_remove_handle(SharedMulti(), m_Handle);
        curl_easy_cleanup(std::exchange(m_Handle, nullptr));
    }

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

int HttpRequest::Status() const {
    return static_cast<int>(m_Transfer->status);
}

Bytes& HttpRequest::Body() {
    return m_Transfer->body;
}

}  // namespace engine
