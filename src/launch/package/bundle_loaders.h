#pragma once

#include "platform/base/json.h"
#include "platform/scene/common.h"

namespace engine {
class Texture2D;
}

// Blocking reads of the package's loose files. They throw when a file cannot be read or is not of its kind.
namespace Kavo::Login {

/// Reads a JSON file, decrypting those that the package stores encrypted.
class BundleConfigLoader {
public:
    static engine::Json LoadBundleConfig(const std::string& fileName);
};

/// Reads a PNG or JPEG file.
class BundleResourceLoader {
public:
    static Ref<engine::Texture2D> LoadBundleTexture(const std::string& fileName);
};

}  // namespace Kavo::Login
