#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset_file.h"

namespace engine {

/// How the content files with certain suffixes become assets.
///
/// The packer checks a file by loading it, and learns what it refers to from what the loader resolves. A loader
/// therefore resolves every reference at once, throws on any fault, and needs no window or sound device.
class AssetType {
public:
    /// Makes the file's assets and hands each to `AssetFile::Add`.
    using Loader = void (*)(AssetFile& file);
    /// Turns the authored file into the bytes that are packed and that the loader gets. What it resolves does not
    /// become a dependency.
    using Baker = Bytes (*)(AssetFile& source);

    AssetType(const AssetType&) = delete;
    AssetType& operator=(const AssetType&) = delete;

    /// The type with the longest suffix that the path ends in, whatever the case; null when there is none.
    static const AssetType* Of(std::string_view path);
    /// The path less that suffix.
    static std::string_view WithoutSuffix(std::string_view path);

    bool CanGive(ObjectKind kind) const;
    bool MainlyGives(ObjectKind kind) const;
    /// In lower case and sorted, for messages that tell which files it takes.
    const std::vector<std::string>& GetSuffixes() const { return m_Suffixes; }

    const Loader load;
    const Baker bake;  // may be null

protected:
    AssetType(std::vector<ObjectKind> kinds, const std::vector<std::string>& suffixes, Loader load, Baker bake);

private:
    std::vector<ObjectKind> m_Kinds;
    std::vector<std::string> m_Suffixes;
};

/// Registers a type of content file with the classes it can give, the main one first. Define one beside the loader:
///
///     const RegisterAssetType<Texture2D, Sprite> kImageFiles({".png", ".jpg"}, LoadImage);
template <class... Kinds>
class RegisterAssetType : public AssetType {
public:
    RegisterAssetType(std::initializer_list<std::string> suffixes, Loader load, Baker bake = nullptr)
        : AssetType({ObjectKind::Of<Kinds>()...}, suffixes, load, bake) {}
};

}  // namespace engine
