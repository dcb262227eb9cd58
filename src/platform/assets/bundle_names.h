#pragma once

#include <string>
#include <string_view>

/// A bundle's full name is a lower-case stem, the suffix, and for a variant a dot and the variant: "ui/main.orvo3d.en".
namespace engine::BundleNames {

inline constexpr std::string_view kSuffix = ".orvo3d";
/// The folder that holds the bundles, and the name of the manifest's bundle.
inline constexpr std::string_view kPlatform = "Android";

inline std::string Full(std::string_view stem, std::string_view variant = {}) {
    return std::string(stem).append(kSuffix).append(variant.empty() ? "" : ".").append(variant);
}

inline std::string_view Stem(std::string_view name) {
    return name.substr(0, name.rfind(kSuffix));
}

inline bool HasVariant(std::string_view name) {
    return name.size() > Stem(name).size() + kSuffix.size();
}

}  // namespace engine::BundleNames
