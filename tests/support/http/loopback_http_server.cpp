#include "support/http/loopback_http_server.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <random>

#include "platform/base/strings.h"
#include "platform/os/files.h"
#include "platform/os/safe_path.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr const char* kContentType = "application/octet-stream";
constexpr int kOk = 200;
constexpr int kThreadCount = 12;
constexpr size_t kEndlessBlock = 64 << 10;
constexpr std::int64_t kMostEndlessBytes = std::int64_t{4} << 30;
constexpr long kCertificateSeconds = 24 * 60 * 60;
constexpr auto kSlowLineTimeout = 60s;

template <class T, void (*Free)(T*)>
struct Freed {
    void operator()(T* pointer) const { Free(pointer); }
};
using Key = std::unique_ptr<EVP_PKEY, Freed<EVP_PKEY, EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Freed<X509, X509_free>>;
using Extension = std::unique_ptr<X509_EXTENSION, Freed<X509_EXTENSION, X509_EXTENSION_free>>;

void AddExtension(X509* certificate, int id, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    const Extension extension(X509V3_EXT_conf_nid(nullptr, &context, id, value));
    if (!extension || !X509_add_ext(certificate, extension.get(), -1)) throw Error("cannot make a test certificate");
}

template <class Write>
void WritePem(const std::filesystem::path& file, Write write) {
    FILE* output = fopen(file.c_str(), "w");
    if (!output) throw Error("cannot write {0}", file);
    const bool isWritten = write(output);
    fclose(output);
    if (!isWritten) throw Error("cannot write {0}", file);
}

/// A key and a self-signed certificate for one address, in a folder of their own for as long as they live.
class TestCertificate {
public:
    explicit TestCertificate(const std::string& host) {
        char folder[] = "/tmp/loopback-tls-XXXXXX";
        if (!mkdtemp(folder)) throw Error("cannot make a folder for a test certificate");
        m_Folder = folder;

        const Key key(EVP_EC_gen("P-256"));
        const Certificate certificate(X509_new());
        if (!key || !certificate) throw Error("cannot make a test certificate");
        X509_set_version(certificate.get(), X509_VERSION_3);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), std::random_device()() & 0x7FFFFFFF);
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kCertificateSeconds);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kCertificateSeconds);
        X509_NAME* name = X509_get_subject_name(certificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host.c_str()), -1,
                                   -1, 0);
        X509_set_issuer_name(certificate.get(), name);
        X509_set_pubkey(certificate.get(), key.get());
        AddExtension(certificate.get(), NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(certificate.get(), NID_subject_alt_name, ("IP:" + host).c_str());
        if (!X509_sign(certificate.get(), key.get(), EVP_sha256())) throw Error("cannot sign a test certificate");

        WritePem(KeyFile(), [&](FILE* output) {
            return PEM_write_PrivateKey(output, key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
        });
        WritePem(CertificateFile(), [&](FILE* output) { return PEM_write_X509(output, certificate.get()) == 1; });
    }

    ~TestCertificate() {
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
    }

    std::filesystem::path KeyFile() const { return m_Folder / "key.pem"; }
    std::filesystem::path CertificateFile() const { return m_Folder / "certificate.pem"; }

private:
    std::filesystem::path m_Folder;
};

}  // namespace

struct LoopbackHttpServer::State {
    Reply Answer(const Request& request) {
        std::unique_lock lock(mutex);
        requests.push_back(request);
        const auto found = handlers.find(request.path);
        if (found == handlers.end()) return AnswerFromFolder(request.path);
        const Handler handler = found->second;
        lock.unlock();
        return handler(request);
    }

    Reply AnswerFromFolder(const std::string& path) const {
        const std::filesystem::path file = folder.string() + path;
        if (folder.empty() || !IsPathInside(folder, file) || !Files::Exists(file)) return {.status = 404};
        return {.body = ToText(Files::Read(file))};
    }

    void Deliver(const Reply& reply, httplib::Response& response) {
        // The status of a plain answer with a length is left to the server library, which answers a range request
        // with its part and 206, as web servers do; one without a length comes whole, with its 200.
        const bool hasLength = reply.delivery != Delivery::WithoutLength && reply.delivery != Delivery::Endless &&
                               reply.delivery != Delivery::EndlessDripping && reply.delivery != Delivery::BurstThenDrip;
        if (reply.status != kOk || !hasLength || reply.ignoresRange) response.status = reply.status;
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
        // The server has few threads, and an idle connection would hold one.
        response.set_header("Connection", "close");

        if (reply.delivery == Delivery::Whole) {
            response.set_content(reply.body, kContentType);
        } else if (reply.delivery == Delivery::WithoutLength) {
            response.set_chunked_content_provider(kContentType, [reply](size_t, httplib::DataSink& sink) {
                sink.write(reply.body.data(), reply.body.size());
                sink.done();
                return true;
            });
        } else if (reply.delivery == Delivery::Endless) {
            response.set_chunked_content_provider(kContentType, [this, reply](size_t offset, httplib::DataSink& sink) {
                const std::string block = Repeated(reply.body, kEndlessBlock);
                const bool isOver = isStopping || static_cast<std::int64_t>(offset) > kMostEndlessBytes;
                return !isOver && sink.write(block.data(), block.size());
            });
        } else if (reply.delivery == Delivery::Dripping) {
            const auto start = std::chrono::steady_clock::now();
            const auto sendDrop = [this, reply, start](size_t offset, size_t, httplib::DataSink& sink) {
                if (!SleepUntil(DueTime(reply, start, offset), sink)) return false;
                return sink.write(&reply.body[offset], std::min(reply.dripSize, reply.body.size() - offset));
            };
            response.set_content_provider(reply.body.size(), kContentType, sendDrop);
        } else if (reply.delivery == Delivery::BurstThenDrip) {
            const auto start = std::chrono::steady_clock::now();
            const auto sendDrop = [this, reply, start](size_t offset, httplib::DataSink& sink) {
                const size_t burst = std::min(reply.burstSize, reply.body.size());
                if (offset < burst) return sink.write(&reply.body[offset], std::min(kEndlessBlock, burst - offset));
                if (offset >= reply.body.size() || reply.dripSize == 0) {
                    if (offset >= reply.body.size()) sink.done();
                    while (offset < reply.body.size() && !isStopping && sink.is_writable()) {
                        std::this_thread::sleep_for(5ms);
                    }
                    return offset >= reply.body.size();
                }
                if (!SleepUntil(DueTime(reply, start, offset - burst), sink)) return false;
                return sink.write(&reply.body[offset], std::min(reply.dripSize, reply.body.size() - offset));
            };
            response.set_chunked_content_provider(kContentType, sendDrop);
        } else if (reply.delivery == Delivery::EndlessDripping) {
            const auto start = std::chrono::steady_clock::now();
            const auto sendDrop = [this, reply, start](size_t offset, httplib::DataSink& sink) {
                if (static_cast<std::int64_t>(offset) > kMostEndlessBytes) return false;
                if (!SleepUntil(DueTime(reply, start, offset), sink)) return false;
                std::string drop;
                const std::string& text = reply.body.empty() ? std::string(" ") : reply.body;
                for (size_t at = offset; drop.size() < reply.dripSize; ++at) drop += text[at % text.size()];
                return sink.write(drop.data(), drop.size());
            };
            response.set_chunked_content_provider(kContentType, sendDrop);
        } else {
            const auto sendPart = [this, reply](size_t, size_t, httplib::DataSink& sink) {
                if (reply.delivery != Delivery::HeadersOnly) sink.write(reply.body.data(), reply.body.size() / 2);
                while (reply.delivery != Delivery::CutShort && !isStopping && sink.is_writable()) {
                    std::this_thread::sleep_for(5ms);
                }
                return false;
            };
            response.set_content_provider(reply.body.size(), kContentType, sendPart);
        }
    }

    /// When the drop that begins at `offset` is due, so that the drops keep their pace on average.
    static std::chrono::steady_clock::time_point DueTime(const Reply& reply,
                                                         std::chrono::steady_clock::time_point start, size_t offset) {
        const auto drop = static_cast<std::int64_t>(offset / std::max<size_t>(reply.dripSize, 1));
        return start + reply.dripInterval * (drop + 1);
    }

    /// False when the server stops or the client has gone meanwhile, so that a slow drip holds up neither.
    bool SleepUntil(std::chrono::steady_clock::time_point due, httplib::DataSink& sink) const {
        constexpr auto kStep = 10ms;
        while (std::chrono::steady_clock::now() < due) {
            if (isStopping || !sink.is_writable()) return false;
            std::this_thread::sleep_for(
                std::min<std::chrono::nanoseconds>(kStep, due - std::chrono::steady_clock::now()));
        }
        return true;
    }

    static std::string Repeated(const std::string& text, size_t size) {
        std::string repeated;
        while (repeated.size() < size) repeated += text.empty() ? " " : text;
        return repeated;
    }

    std::string host;
    std::unique_ptr<TestCertificate> certificate;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int listener = -1;
    int port = 0;
    std::atomic<bool> isStopping = false;

    std::mutex mutex;
    std::map<std::string, Handler> handlers;
    std::filesystem::path folder;
    std::vector<Request> requests;
};

LoopbackHttpServer::LoopbackHttpServer(Scheme scheme, std::string host) : m_State(std::make_unique<State>()) {
    State& state = *m_State;
    state.host = std::move(host);
    if (scheme == Scheme::Https) {
        state.certificate = std::make_unique<TestCertificate>(state.host);
        state.server = std::make_unique<httplib::SSLServer>(state.certificate->CertificateFile().c_str(),
                                                            state.certificate->KeyFile().c_str());
    } else {
        state.server = std::make_unique<httplib::Server>();
    }
    const auto respond = [&state](const httplib::Request& request, httplib::Response& response) {
        const std::string authorization = request.get_header_value("Authorization");
        const Reply reply = state.Answer({request.method, request.path, request.target, request.body, authorization,
                                          request.get_header_value("Range")});
        // The library would cut the answer to the range asked for.
        if (reply.ignoresRange) const_cast<httplib::Request&>(request).ranges.clear();
        state.Deliver(reply, response);
    };
    state.server->Get(".*", respond).Post(".*", respond).set_keep_alive_max_count(1);
    // As a web server does, it waits a minute for a slow line to bring a request or take the next bytes; the
    // library's own 5 s would cut a slow line's transfers.
    state.server->set_read_timeout(kSlowLineTimeout);
    state.server->set_write_timeout(kSlowLineTimeout);
    state.server->new_task_queue = [] { return new httplib::ThreadPool(kThreadCount); };
    state.server->set_socket_options([&state](int socket) { state.listener = socket; });
    state.port = state.server->bind_to_any_port(state.host);
    if (state.port < 0) throw Error("no port is free on {0}", state.host);
    listen(state.listener, SOMAXCONN);  // the library queues five connections, and a patch opens ten at once

    state.thread = std::thread([&state] { state.server->listen_after_bind(); });
    while (!state.server->is_running()) std::this_thread::yield();  // until then `stop` would do nothing
}

LoopbackHttpServer::~LoopbackHttpServer() {
    m_State->isStopping = true;
    m_State->server->stop();
    m_State->thread.join();
}

std::string LoopbackHttpServer::Url(std::string_view path) const {
    const std::string& host = m_State->host;
    const std::string named = Contains(host, ":") ? "[" + host + "]" : host;  // an IPv6 address in brackets
    return Format("{0}://{1}:{2}{3}", m_State->certificate ? "https" : "http", named, m_State->port, path);
}

std::filesystem::path LoopbackHttpServer::CertificateFile() const {
    return m_State->certificate ? m_State->certificate->CertificateFile() : std::filesystem::path();
}

void LoopbackHttpServer::Serve(const std::string& path, Reply reply) {
    Handle(path, [reply = std::move(reply)](const Request&) { return reply; });
}

void LoopbackHttpServer::Handle(const std::string& path, Handler handler) {
    const std::lock_guard lock(m_State->mutex);
    m_State->handlers[path] = std::move(handler);
}

void LoopbackHttpServer::ServeFolder(const std::filesystem::path& folder) {
    const std::lock_guard lock(m_State->mutex);
    m_State->folder = folder;
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::Requests() const {
    const std::lock_guard lock(m_State->mutex);
    return m_State->requests;
}

int LoopbackHttpServer::CountRequests(std::string_view path) const {
    return static_cast<int>(std::ranges::count(Requests(), path, &Request::path));
}
