#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/bytes.h"

namespace engine {

struct HttpOptions {
    using Form = std::vector<std::pair<std::string, std::string>>;

    /// Makes the request a POST of these fields.
    std::optional<Form> form;
    /// Sent only when the server asks for them, and only to the scheme, host and port of the first request.
    std::string user;
    std::string password;
    /// For the whole transfer, in real time; 0 sets no limit.
    double timeoutSeconds = 0;
    /// A body that passes it fails the transfer as soon as it does, so that a server cannot fill the memory; 0 sets
    /// no limit.
    std::int64_t largestBody = 0;
    /// Asks for the body from this byte on (a range request), to go on from a transfer that stopped there. A server
    /// that sends a part answers 206, and `BodyStart` says where in the file the part begins; one that ignores the
    /// range answers 200 with the whole body. `largestBody` counts from the file's first byte either way. 0 asks for
    /// the whole body.
    std::int64_t firstByte = 0;
    /// The size of the whole file, as the caller knows it; 0 when it knows none. A 206 must name it.
    std::int64_t fileSize = 0;
    /// Takes the body as it arrives, in place of `Body`, so that none of it need be held in memory, with the place in
    /// the file of the first byte given (see `BodyStart`). False fails the transfer.
    std::function<bool(std::int64_t at, ByteView bytes)> receiveBody;
};

/// One transfer into memory over HTTP, HTTPS or FTP, or from a "file://" address. It checks certificates against the
/// system's, or those of the file that SSL_CERT_FILE names. It takes the proxy that the environment names for each
/// request (`http_proxy`, `https_proxy`, `all_proxy`, `no_proxy`), except for localhost, 127.0.0.1 and ::1.
///
/// It looks up every name it needs (its host's, its proxy's) on threads of its own, and the network library looks up
/// none, so that no poll waits for a name server; the lookup counts against the transfer's time. A proxy that cannot
/// be read is refused. Its errors name every address (its own, a redirect's, the proxy) without a user and password.
///
/// It follows redirects itself, as `RedirectRule` allows, where every address that reaches this machine, as
/// `OwnAddresses` has them at that moment, counts as loopback. The host that sent a redirect is judged as its own hop
/// was, never looked up again; a first hop through a proxy counts as public. Every address of a redirect's target is
/// judged, and the hop reaches only those: directly, or behind a proxy by handing it the address that was judged, so
/// that the proxy's own lookup cannot lead elsewhere, each with its port. A direct hop's connection is judged again
/// before it is made, and before each request on a connection left open, by all of its address that it has by then
/// (destination, source, their ports, the protocol), since a policy rule of this machine may route by any of them.
/// A status of 400 or more and a body cut short are errors.
/// Destroying it aborts the transfer at once, also in the midst of a lookup. Main thread only.
class HttpRequest {
public:
    explicit HttpRequest(std::string_view url, const HttpOptions& options = {});
    ~HttpRequest();

    /// Moves the transfer on without blocking, and says whether it is over. Call it once a frame.
    bool Poll();
    /// Blocks until it is over.
    void Wait();

    /// From 0 to 1. It rises with every byte, also when the server does not tell the length.
    float Progress() const;
    /// Empty unless the transfer has failed.
    const std::string& ErrorText() const;
    /// The transfer failed for what it is rather than by chance: a body past its bound, or a redirect that may not be
    /// followed. Another try would fail the same way.
    bool IsRefused() const;
    /// The HTTP status; 0 before there is one. 206 when the body is a part of the file.
    int Status() const;
    /// Where the body begins in the file, once its headers have come: the first byte that a 206 names, or 0.
    std::int64_t BodyStart() const;
    /// The size of the whole file, once the headers have come: the caller's, the one that a 206 names, or the length
    /// of a whole body; none where neither the caller nor the answer tells it.
    std::optional<std::int64_t> FileSize() const;
    /// The answer was a 206 whose part does not fit the file that was asked for (`BodyRange`), and was not taken.
    /// Another try should ask for the whole file.
    bool IsMisfit() const;
    /// What has arrived so far. The caller may move it out once the transfer is over.
    Bytes& Body();
    /// How many bytes of the body have arrived so far, also where they went to `receiveBody`.
    std::int64_t Received() const;

private:
    class Transfer;
    std::unique_ptr<Transfer> m_Transfer;
};

}  // namespace engine
