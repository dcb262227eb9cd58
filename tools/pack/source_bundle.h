#pragma once

#include <filesystem>
#include <set>

#include "platform/assets/asset_store.h"

namespace pack {

class Content;
struct SourceFile;

/// A bundle ready to be written.
struct PackedBundle {
    std::string name;
    engine::Bytes bytes;
    std::string assetsDigest;
};

/// The authored files of one bundle. Loading them shows which assets they give and which bundles they need.
class SourceBundle final : public engine::AssetStore {
public:
    /// `folder` is for messages.
    SourceBundle(Content& content, std::string name, std::string folder);
    ~SourceBundle() override;

    const std::string& GetName() const { return m_Name; }
    const std::string& GetFolder() const { return m_Folder; }
    std::string_view GetStem() const;

    /// A file that the packer makes. `origin` is the content folder that it stands for, which its faults name.
    void AddFile(const std::string& path, engine::Bytes bytes, const std::filesystem::path& origin = {});
    /// A file of the content, which is read whenever it is used.
    void AddSourceFile(const std::string& path, const SourceFile& file);
    bool HasFile(const std::string& path) const { return m_Files.contains(path); }
    /// The files of a known type, less settings files. Templates come first, so that they win a load by name alone.
    std::vector<std::string> ListFiles() const override;

    /// Notes the names of a file's assets, which its load has shown, so that they stay known after its assets are let
    /// go.
    void NoteAssetNames(const std::string& path);

    /// The remaining functions need every file to have been loaded.
    std::vector<std::string> ListUnusedFiles() const;
    /// In lower case, scenes included.
    std::set<std::string> ListAssetNames();
    /// The stems of the bundles that its files refer to.
    const std::set<std::string>& GetNeeds() const { return m_Needs; }
    /// The last use of its files, which it hands on to the archive.
    PackedBundle Build(const std::vector<std::string>& dependencies);
    /// A file that is packed as authored, for the packer's own checks.
    engine::Bytes ReadPackedFile(const std::string& path);

    /// The folder in each content folder that has files of it: "my_content/bundles/UI".
    std::string DescribeFolder() const;
    /// "my_content/scripts/Main.lua", as the content folder was given.
    std::string SourceOf(const std::string& path) const override;
    std::optional<engine::Bytes> ReadFile(const std::string& path, engine::AssetFile::Purpose purpose) override;
    engine::Ref<engine::Object> Resolve(const engine::AssetReference& reference,
                                        const engine::AssetFile& referrer) override;

private:
    engine::Bytes ReadForLoader(const std::string& path) override;
    bool IsSettingsFile(std::string_view path) const;
    /// The names of a file's assets, or the name of its scene.
    std::vector<std::string> NamesIn(const std::string& path);

    Content& m_Content;
    std::string m_Name;
    std::string m_Folder;
    struct Stored {
        std::filesystem::path source;  // none for a made file
        engine::Bytes made;
    };

    static engine::Bytes Read(const Stored& file);

    std::map<std::string, Stored> m_Files;  // as authored
    std::map<std::string, std::filesystem::path> m_Origins;
    std::map<std::string, engine::Bytes> m_Baked;  // what loaders have read, where it differs from the authored file
    std::set<std::string> m_Packed;                // what loaders have read, which is what gets packed
    std::set<std::string> m_UsedFiles;
    std::map<std::string, std::vector<std::string>> m_AssetNames;  // by file
    std::set<std::string> m_Needs;
};

/// The bundle that holds only the manifest, from each bundle's name and dependencies.
PackedBundle BuildManifest(const std::map<std::string, std::vector<std::string>>& dependencies);

}  // namespace pack
