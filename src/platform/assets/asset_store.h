#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/asset_file.h"
#include "platform/assets/asset_reference.h"

namespace engine {

/// A set of content files and the assets loaded from them: a bundle, the built-in files, or a folder being packed.
/// A file is loaded whole and once. Faults are thrown as `ContentError`.
class AssetStore {
public:
    /// A file that a reference may mean, and the asset in it; without a name, its main one.
    struct Match {
        std::string path;
        std::string assetName;
    };

    /// A file that refers to another loads it within its own load, so a chain of such files nests as deep as it is
    /// long. Far deeper than any real content, and far short of what the stack holds; a longer chain is refused, and
    /// the fault names the file that begins it.
    static constexpr int kMostNestedLoads = 1'000;

    /// True while a load that went too deep fails back up its chain, which tells each link's fault from its own.
    static bool IsRefusingLongChain();

    AssetStore() = default;
    AssetStore(const AssetStore&) = delete;
    virtual ~AssetStore() = default;

    /// How messages name the file.
    virtual std::string SourceOf(const std::string& path) const = 0;
    /// None when there is no such file.
    virtual std::optional<Bytes> ReadFile(const std::string& path, AssetFile::Purpose purpose) = 0;
    /// Answers a reference in one of this store's files, from here or from elsewhere.
    virtual Ref<Object> Resolve(const AssetReference& reference, const AssetFile& referrer) = 0;

    /// The assets of a file, in the order its loader added them. Destroyed ones are loaded again.
    std::vector<NamedAsset> LoadFile(const std::string& path);
    /// The files that fit the reference best; several if it is ambiguous. `referrer` never matches itself.
    std::vector<Match> FindMatches(const AssetReference& reference, const AssetFile& referrer);
    /// Throws when the file has no such asset.
    Ref<Object> LoadMatch(const Match& match, const AssetReference& reference);
    /// The assets of that kind in the files at a path without suffix, or below a folder of that path.
    std::vector<NamedAsset> LoadAt(std::string_view path, ObjectKind kind, bool includeFolder);

    /// Forgets the loaded assets.
    void ReleaseAssets(bool destroy);
    /// Runs `UnloadUnusedAssets` as if this store did not refer to its assets.
    int UnloadUnused();

protected:
    /// The paths of the files that give assets. Asked for once.
    virtual std::vector<std::string> ListFiles() const = 0;
    /// What the loader gets: the file as it is, unless the store holds authored files and `Bake`s them.
    virtual Bytes ReadForLoader(const std::string& path);
    Bytes Bake(const std::string& path);

private:
    struct File {
        std::string path;
        std::string lowerPath;
        std::string lowerStem;  // the path without its suffix
    };

    const std::vector<File>& AllFiles();
    Bytes RequireFile(const std::string& path, AssetFile::Purpose purpose);
    std::vector<NamedAsset> RunLoader(const std::string& path);

    std::optional<std::vector<File>> m_Files;
    std::map<std::string, std::vector<NamedAsset>> m_Loaded;
    std::vector<Ref<Object>> m_Spares;  // made again beside a destroyed asset, which may refer to them
    std::vector<std::string> m_Loading;
};

}  // namespace engine
