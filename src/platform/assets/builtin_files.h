#pragma once

#include <optional>
#include <string_view>

#include "platform/assets/asset_store.h"

namespace engine {

/// The files that the build embeds in the program: whatever lies in the "resources" folder of a library, under its
/// path from there. Content refers to their assets like any others, and `Resources` finds them too.
class BuiltinFiles final : public AssetStore {
public:
    /// The generated source of each "resources" folder defines one for each file.
    struct Embedded {
        Embedded(std::string_view path, std::string_view content);
    };

    static std::optional<std::string_view> Find(std::string_view path);
    /// The paths that begin with `prefix`, sorted.
    static std::vector<std::string> List(std::string_view prefix = {});

    std::string SourceOf(const std::string& path) const override;
    std::optional<Bytes> ReadFile(const std::string& path, AssetFile::Purpose purpose) override;
    /// Throws when there is no such asset.
    Ref<Object> Resolve(const AssetReference& reference, const AssetFile& referrer) override;
    /// None when no built-in file fits.
    Ref<Object> TryResolve(const AssetReference& reference, const AssetFile& referrer);

private:
    std::vector<std::string> ListFiles() const override { return List(); }
    Bytes ReadForLoader(const std::string& path) override { return Bake(path); }
};

}  // namespace engine
