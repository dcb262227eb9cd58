/*
 * Reads a masked file through a standard stream. The buffer fetches a chunk from the file, unmasks
 * it in place and serves reads from it; a seek drops the chunk and moves the file. As the mask is
 * the same for each byte, unmasking can begin at any position.
 */
#include "core/bundles/xor_file_stream.h"

#include "platform/os/crypto.h"
#include "platform/os/files.h"

using namespace engine;

void XORFileStream::XOR(std::span<std::uint8_t> buffer, int xorKey) {
    XorMask(buffer, xorKey);
}

XORFileStream::XORFileStream(const std::filesystem::path& file, int xorKey)
    : std::istream(nullptr), m_Buffer(file, xorKey) {
    if (!m_Buffer.is_open()) throw FileError("cannot open {0} for reading", file);
    // The base is built before `m_Buffer` exists, so it starts with a null buffer and in a bad
    // state. Setting the buffer here also clears that state.
    rdbuf(&m_Buffer);
}

XORFileStream::UnmaskingBuffer::UnmaskingBuffer(const std::filesystem::path& file, int xorKey) : m_XOrKey(xorKey) {
    // Binary mode keeps line-end translation from altering masked bytes.
    m_File.open(file, std::ios::in | std::ios::binary);
}

XORFileStream::UnmaskingBuffer::int_type XORFileStream::UnmaskingBuffer::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    const std::streamsize count = m_File.sgetn(m_Chunk.data(), m_Chunk.size());
    if (count <= 0) return traits_type::eof();
    XOR({reinterpret_cast<std::uint8_t*>(m_Chunk.data()), static_cast<size_t>(count)}, m_XOrKey);
    setg(m_Chunk.data(), m_Chunk.data(), m_Chunk.data() + count);
    return traits_type::to_int_type(*gptr());
}

XORFileStream::UnmaskingBuffer::pos_type XORFileStream::UnmaskingBuffer::seekoff(off_type offset,
                                                                                 std::ios_base::seekdir direction,
                                                                                 std::ios_base::openmode mode) {
    // `seekg` and `tellg` ask for input alone and pass; a mode that includes output is refused.
    if (!(mode & std::ios_base::in) || (mode & std::ios_base::out)) return pos_type(off_type(-1));
    // The file stands past what is buffered and not yet read.
    if (direction == std::ios_base::cur) offset -= egptr() - gptr();
    // With 4096 bytes fetched and 100 read, a seek of 10 from the current place becomes 10 - 3996
    // = -3986 and lands on 110. Emptying the buffer makes the next read fetch from there.
    setg(nullptr, nullptr, nullptr);
    return m_File.pubseekoff(offset, direction, std::ios_base::in);
}

XORFileStream::UnmaskingBuffer::pos_type XORFileStream::UnmaskingBuffer::seekpos(pos_type position,
                                                                                 std::ios_base::openmode mode) {
    return seekoff(off_type(position), std::ios_base::beg, mode);
}
