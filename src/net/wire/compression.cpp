/*
 * Compresses a packet with zlib in one call, and inflates one in steps, because the stream does
 * not tell in advance how long its content is. Inflating stops once the content passes the limit,
 * which bounds the memory that a small packet can take.
 */
#include "net/wire/compression.h"

#define ZLIB_CONST
#include <zlib.h>

#include "platform/base/error.h"
#include "platform/base/scope_exit.h"

using namespace engine;

namespace KavoGame::Network {
namespace {

constexpr size_t kFirstInflateSize = 4096;

}  // namespace

Bytes Compress(ByteView data) {
    // The bound covers the worst case. compress then sets size to the real length, to which the
    // buffer is cut.
    uLongf size = compressBound(data.size());
    Bytes stream(size);
    const int status = compress(stream.data(), &size, data.data(), data.size());
    if (status != Z_OK) throw Error("a packet cannot be compressed: {0}", zError(status));
    stream.resize(size);
    return stream;
}

Bytes Uncompress(ByteView data) {
    z_stream stream = {.next_in = data.data(), .avail_in = static_cast<uInt>(data.size())};
    int status = inflateInit(&stream);
    const ScopeExit end([&stream] { inflateEnd(&stream); });

    Bytes content;
    // The buffer grows to 4096, 8192 and so on. A truncated stream also ends the loop: without
    // input inflate makes no progress and returns Z_BUF_ERROR, which is reported below.
    while (status == Z_OK && stream.total_out <= kMaxInflatedSize) {
        // One byte of room beyond the limit tells a content that just fits from one that does not.
        content.resize(std::clamp(content.size() * 2, kFirstInflateSize, kMaxInflatedSize + 1));
        // Resizing may move the buffer, so the output pointer is worked out again on each pass.
        stream.next_out = content.data() + stream.total_out;
        stream.avail_out = content.size() - stream.total_out;
        status = inflate(&stream, Z_NO_FLUSH);
    }
    if (stream.total_out > kMaxInflatedSize) throw FormatError("a packet inflates beyond {0} bytes", kMaxInflatedSize);
    if (status != Z_STREAM_END) throw FormatError("a packet does not inflate: {0}", zError(status));
    content.resize(stream.total_out);
    content.shrink_to_fit();
    return content;
}

}  // namespace KavoGame::Network
