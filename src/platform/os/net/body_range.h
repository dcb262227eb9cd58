#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Where the body of an answer lies in the file that was asked for, from the answer's status and its Content-Range:
/// a 206 holds the bytes that its Content-Range names, any other answer the file from its first byte. A 206 fits only
/// a file of the size that the caller knows (or that it names itself, where the caller knows none), and only where it
/// leaves no gap before the byte that was asked for and brings at least that byte; what it holds before that byte is
/// held already.
class BodyRange {
public:
    /// `firstByte` is the first byte asked for; `fileSize` the size of the whole file, 0 when it is unknown.
    static BodyRange Of(int status, std::string_view contentRange, std::int64_t firstByte, std::int64_t fileSize);

    /// Empty when it fits; otherwise why not.
    const std::string& Misfit() const { return m_Misfit; }
    /// The place of the body's first byte in the file.
    std::int64_t Start() const { return m_Start; }
    /// One past the body's last byte in the file, if the answer names it.
    std::optional<std::int64_t> End() const { return m_End; }
    /// The size of the whole file, if it is known.
    std::optional<std::int64_t> FileSize() const { return m_FileSize; }

private:
    std::int64_t m_Start = 0;
    std::optional<std::int64_t> m_End;
    std::optional<std::int64_t> m_FileSize;
    std::string m_Misfit;
};

}  // namespace engine
