#include "launch/files/cache_stream.h"

#include "platform/base/error.h"
#include "platform/base/single.h"

using namespace engine;

namespace {

constexpr size_t BufferBytes = 1048576;

Bytes _binStream;
const ClassState kBufferState(_binStream);

std::streamsize CountRemaining(std::istream& input) {
    const std::streampos start = input.tellg();
    const std::streampos end = input.seekg(0, std::ios::end).tellg();
    if (!input.seekg(start)) throw Error("the length of the stream cannot be told");
    return end - start;
}

}  // namespace

ByteView CacheStream::Read(std::istream& input) {
    const std::streamsize length = CountRemaining(input);
    _binStream.reserve(BufferBytes);
    _binStream.resize(length);
    input.read(reinterpret_cast<char*>(_binStream.data()), length);
    if (input.gcount() != length) throw Error("读取到的长度{0},数据流总长度{1},二者不一致!!", input.gcount(), length);
    return _binStream;
}

void CacheStream::Clear() {
    _binStream = Bytes();
}
