/*
 * Reads the rest of a stream into one buffer that outlives the call, with a flag raised while the
 * read lasts. The views it returns point into that buffer, so another read or Clear ends them.
 */
#include "launch/files/cache_stream.h"

#include <optional>

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/base/scope_exit.h"
#include "platform/base/single.h"

using namespace engine;

namespace {

constexpr size_t BufferBytes = 1048576;

std::optional<Bytes> _binStream;
bool isBusy = false;
const ClassState kBufferState(_binStream, isBusy);

std::streamsize CountRemaining(std::istream& input) {
    const std::streampos start = input.tellg();
    const std::streampos end = input.seekg(0, std::ios::end).tellg();
    // A failed seek to the end leaves the stream failed, so this check covers it too. At byte 40
    // of 100 the result is 60.
    if (!input.seekg(start)) throw Error("the length of the stream cannot be told");
    return end - start;
}

}  // namespace

Bytes& CacheStream::Stream() {
    if (!_binStream) _binStream.emplace().reserve(BufferBytes);
    if (isBusy) Log::Error("Stream is busy!!");
    return *_binStream;
}

bool CacheStream::IsBusy() {
    return isBusy;
}

ByteView CacheStream::Read(std::istream& input) {
    // Fetched before the flag goes up, or Stream would log this very read.
    Bytes& buffer = Stream();
    isBusy = true;
    const ScopeExit done([] { isBusy = false; });
    const std::streamsize length = CountRemaining(input);
    buffer.resize(length);
    input.read(reinterpret_cast<char*>(buffer.data()), length);
    if (input.gcount() != length) throw Error("读取到的长度{0},数据流总长度{1},二者不一致!!", input.gcount(), length);
    return buffer;
}

void CacheStream::Clear() {
    _binStream.reset();
}
