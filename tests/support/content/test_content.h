#pragma once

#include "platform/assets/asset_bundle.h"
#include "platform/os/signatures.h"
#include "support/engine/temp_folder.h"

/// A content folder that a test writes, packs and opens. It needs a running engine.
///
///     TestContent content;
///     content.Write("bundles/props/Crate.template.json", "{}").Pack();
///     const auto crate = content.Open("props")->LoadAsset<GameObject>("Crate");
class TestContent {
public:
    TestContent& Write(std::string_view path, std::string_view text);
    TestContent& Write(std::string_view path, engine::ByteView bytes) { return Write(path, engine::AsText(bytes)); }

    /// Packs it and makes the result the installed package. Throws `ContentError`.
    TestContent& Pack();
    /// The packer's complaints; empty when it has none.
    std::string PackErrors();
    /// Signs the mirrors of every test content.
    static const engine::SigningKey& Key();

    /// Opens "name" or "name@variant" after the bundles it depends on. They stay open as long as this object.
    std::shared_ptr<engine::AssetBundle> Open(std::string_view name);

    std::filesystem::path Source() const { return m_Folder / "content"; }
    std::filesystem::path Package() const { return m_Folder / "package"; }
    std::filesystem::path Mirror() const { return m_Folder / "mirror"; }
    /// The mirror's file for a bundle's full name.
    std::filesystem::path BundleFile(std::string_view fullName) const;

private:
    TempFolder m_Folder;
    std::map<std::string, std::shared_ptr<engine::AssetBundle>> m_Open;
};
