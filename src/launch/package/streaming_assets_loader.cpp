/*
 * Reads whole files of the package into memory and hands them on as bytes, text or opened bundles.
 * `WebRequestLoadSync` does the reading and turns a file error into an empty optional, which the
 * other loaders pass on as none or null.
 */
#include "launch/package/streaming_assets_loader.h"

#include "core/bundles/xor_file_stream.h"
#include "launch/client.h"
#include "platform/base/strings.h"
#include "platform/os/files.h"
#include "platform/os/roots.h"

using namespace engine;

namespace {

std::optional<Bytes> ReadUnmasked(const std::string& path, int maskKey) {
    auto bytes = StreamingAssetsLoader::WebRequestLoadSync(path);
    // The bytes are changed in place. XOR with the same key both masks and unmasks, so one routine
    // serves either direction.
    if (bytes) XORFileStream::XOR(*bytes, maskKey);
    return bytes;
}

}  // namespace

std::string StreamingAssetsLoader::StreamingAssetPath() {
    return Roots::Package();
}

std::optional<Bytes> StreamingAssetsLoader::WebRequestLoadSync(const std::string& path) {
    try {
        return Files::Read(path);
    } catch (const FileError& error) {
        Log::Error("[StreamingAssetsLoader] WebRequest加载文件失败：{0}\n{1}", error.what(), path);
        return std::nullopt;
    }
}

std::optional<std::string> StreamingAssetsLoader::LoadString(const std::string& path, bool isEncrypted) {
    const auto bytes = WebRequestLoadSync(path);
    if (!bytes) return std::nullopt;
    // Only plain text has a byte order mark removed; decrypted text is returned as the client
    // delivers it.
    return isEncrypted ? Client::DecryptorByBytes(*bytes) : std::string(WithoutByteOrderMark(AsText(*bytes)));
}

std::shared_ptr<BundleRequest> StreamingAssetsLoader::LoadXORBundle(const std::string& path, int maskKey) {
    // The read and the unmasking block the caller even here. Only opening the bundle is
    // asynchronous.
    auto bytes = ReadUnmasked(path, maskKey);
    return bytes ? AssetBundle::LoadFromMemoryAsync(std::move(*bytes)) : nullptr;
}

std::shared_ptr<AssetBundle> StreamingAssetsLoader::LoadXORBundleSync(const std::string& path, int maskKey) {
    auto bytes = ReadUnmasked(path, maskKey);
    return bytes ? AssetBundle::LoadFromMemory(std::move(*bytes)) : nullptr;
}
