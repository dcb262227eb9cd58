/*
 * Digests bytes in hand, streams through the shared buffer, or lists of files on other threads.
 */
#include "launch/files/md5_job.h"

#include <fstream>
#include <future>

#include "launch/files/cache_stream.h"
#include "platform/os/crypto.h"
#include "platform/os/files.h"

using namespace engine;

namespace {

constexpr size_t kBatchSize = 4;

}  // namespace

std::string MD5Job::Md5Sum(ByteView bytes) {
    return Md5Text(bytes);
}

std::string MD5Job::Md5Sum(std::istream& stream) {
    return Md5Sum(CacheStream::Read(stream));
}

std::string MD5Job::GenerateFileMD5Cached(const std::filesystem::path& file) {
    if (!Files::Exists(file)) return {};
    std::ifstream stream(file, std::ios::binary);
    try {
        return Md5Sum(stream);
    } catch (const Error& error) {
        throw FileError("cannot read {0}: {1}", file, error.what());
    }
}

std::vector<std::string> MD5Job::RunMD5Job(const std::vector<std::filesystem::path>& files) {
    std::vector<std::string> digests;
    while (digests.size() < files.size()) {
        std::vector<std::future<std::string>> batch;
        // Starts at the count of digests done: ten files run as 4, 4 and 2, each batch ending
        // before the next begins.
        for (size_t i = digests.size(); i < files.size() && batch.size() < kBatchSize; ++i) {
            // Execute reads each file into memory of its own, since the shared buffer is for the
            // main thread only.
            batch.push_back(std::async(std::launch::async, Execute, files[i]));
        }
        // Collected in starting order, so the results line up with the files; a job's exception is
        // rethrown here.
        for (auto& job : batch) digests.push_back(job.get());
    }
    return digests;
}

std::string MD5Job::Execute(const std::filesystem::path& file) {
    return Files::Exists(file) ? Md5Sum(Files::Read(file)) : "";
}
