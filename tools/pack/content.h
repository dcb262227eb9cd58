#pragma once

#include <memory>

#include "pack/load_chain.h"
#include "pack/packer.h"
#include "pack/source_bundle.h"

namespace pack {

/// Files by their path inside some folder.
using FileSet = std::map<std::string, engine::Bytes>;

/// A file of the content, with the content folder that it came from, as it was given, for messages. It is read only
/// when it is used, so that the packer holds no more of the content at once than one file.
struct SourceFile {
    std::filesystem::path file;
    std::filesystem::path folder;

    engine::Bytes Read() const;
};

/// Everything below one of the content's top folders, less hidden files, with a layer for each folder that has the
/// file, in the order of the folders.
std::map<std::string, std::vector<SourceFile>> ListLayeredFiles(const ContentFolders& content, std::string_view top);
/// The same, each from the last folder that has it.
std::map<std::string, SourceFile> ListSources(const ContentFolders& content, std::string_view top);
/// The files themselves, each from the last folder that has it.
FileSet ReadFolder(const ContentFolders& content, std::string_view top);

/// The content, sorted into bundles.
class Content {
public:
    struct Found {
        SourceBundle* bundle;
        engine::AssetStore::Match match;
    };

    /// Throws `ContentError` when its folders are not laid out as they must be.
    explicit Content(const ContentFolders& folders);

    SourceBundle& GetPackaged() { return m_Packaged; }
    /// Sorted by name, without the packaged resources.
    std::vector<SourceBundle*> GetBundles() const;
    /// The bundle with that stem, or its variants.
    std::vector<SourceBundle*> GetVariants(std::string_view stem) const;

    /// Looks in the referrer's own bundle, then in all others, then in the packaged resources. Throws when the answer
    /// is not clear.
    std::optional<Found> Find(const engine::AssetReference& reference, SourceBundle& from,
                              const engine::AssetFile& referrer);
    /// Every load of a file of the content goes through it.
    LoadChain& GetLoadChain() { return m_LoadChain; }

private:
    void AddScript(const std::filesystem::path& path, const SourceFile& file);
    /// Adds a file below `top` to the bundle that its folder names, which may end in "@variant".
    void AddToFolderBundle(std::string_view stemPrefix, const std::string& top, const std::filesystem::path& path,
                           const SourceFile& file);
    /// `origin` is the content folder of the file that claims it, for messages.
    SourceBundle& Claim(const std::string& name, const std::string& folder, const std::filesystem::path& origin);
    void AddTemplateTable();

    SourceBundle m_Packaged;
    std::map<std::string, std::unique_ptr<SourceBundle>> m_Bundles;
    LoadChain m_LoadChain;
};

}  // namespace pack
