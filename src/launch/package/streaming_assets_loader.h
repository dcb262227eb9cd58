#pragma once

#include <optional>
#include <string>

#include "platform/assets/asset_bundle.h"

/// Blocking reads of the installed package's files. A file that cannot be read is logged and gives none.
class StreamingAssetsLoader {
public:
    /// The package's folder, without a "/" at the end.
    static std::string StreamingAssetPath();

    static std::optional<engine::Bytes> WebRequestLoadSync(const std::string& path);
    /// Throws when an encrypted file does not open with the package's file key.
    static std::optional<std::string> LoadString(const std::string& path, bool isEncrypted);

    /// Opens a bundle whose bytes are masked with the low byte of `maskKey`.
    static std::shared_ptr<engine::BundleRequest> LoadXORBundle(const std::string& path, int maskKey);
    static std::shared_ptr<engine::AssetBundle> LoadXORBundleSync(const std::string& path, int maskKey);
};
