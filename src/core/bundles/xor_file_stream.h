#pragma once

#include <array>
#include <filesystem>
#include <fstream>
#include <istream>
#include <span>

/// A bundle file shipped with its bytes masked by one byte. `XOR` unmasks a buffer in place; the stream reads a
/// masked file as if it were plain. It only reads: a masked bundle is written by the packer, never here.
class XORFileStream : public std::istream {
public:
    /// Every byte XOR the low 8 bits of the key.
    static void XOR(std::span<std::uint8_t> buffer, int xorKey);

    /// Throws `FileError` when the file cannot be opened for reading.
    XORFileStream(const std::filesystem::path& file, int xorKey);

private:
    /// Unmasks what it reads from the file; seeking is the file's own.
    class UnmaskingBuffer : public std::streambuf {
    public:
        UnmaskingBuffer(const std::filesystem::path& file, int xorKey);
        bool is_open() const { return m_File.is_open(); }

    protected:
        int_type underflow() override;
        pos_type seekoff(off_type offset, std::ios_base::seekdir direction, std::ios_base::openmode mode) override;
        pos_type seekpos(pos_type position, std::ios_base::openmode mode) override;

    private:
        std::filebuf m_File;
        int m_XOrKey;
        std::array<char, 4096> m_Chunk{};
    };

    UnmaskingBuffer m_Buffer;
};
