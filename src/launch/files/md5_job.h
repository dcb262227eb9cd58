#pragma once

#include <filesystem>
#include <istream>

#include "platform/base/bytes.h"

/// MD5 digests as 32 lower-case hexadecimal digits. A read that fails or falls short throws.
class MD5Job {
public:
    static std::string Md5Sum(engine::ByteView bytes);
    static std::string Md5Sum(std::string_view text) { return Md5Sum(engine::AsBytes(text)); }
    /// From the stream's position on, through the shared buffer.
    static std::string Md5Sum(std::istream& stream);

    /// Empty for a missing file.
    static std::string GenerateFileMD5Cached(const std::filesystem::path& file);
    /// The same for each file, in the order given, a few at a time on other threads.
    static std::vector<std::string> RunMD5Job(const std::vector<std::filesystem::path>& files);

private:
    static std::string Execute(const std::filesystem::path& file);
};
