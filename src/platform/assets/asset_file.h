#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/base/json.h"
#include "platform/scene/fields/field_reader.h"

namespace engine {

class AssetStore;

/// An asset under the name it was loaded with.
struct NamedAsset {
    std::string name;
    Ref<Object> object;
};

/// One content file while it is loaded or baked: its bytes, its neighbours, and the assets that it refers to.
class AssetFile final : public AssetResolver {
public:
    enum class Purpose { Load, Bake };

    /// Follows a file's whole name to name its settings: "icon.png.json".
    static constexpr std::string_view kSettingsSuffix = ".json";

    AssetFile(AssetStore& store, std::string path, Bytes bytes, Purpose purpose = Purpose::Load);
    AssetFile(const AssetFile&) = delete;
    /// Destroys the assets that were added and not taken, so a failed load leaves nothing behind.
    ~AssetFile() override;

    /// Without folder and suffix: "Hero".
    std::string GetName() const;
    /// Inside its bundle: "Hero.gltf".
    const std::string& GetPath() const { return m_Path; }
    /// For messages.
    const std::string& GetSource() const { return m_Context.source; }
    Purpose GetPurpose() const { return m_Purpose; }
    /// Throws a `ContentError` that names the file. Any other exception from a loader gets the name added too.
    [[noreturn]] void Fail(std::string_view problem) const;

    const Bytes& GetBytes() const { return m_Bytes; }
    /// For a loader whose asset keeps the bytes as they are, which a large file should not hold twice. The file holds
    /// none after.
    Bytes TakeBytes() { return std::exchange(m_Bytes, {}); }
    /// Without a byte-order mark.
    std::string_view GetText() const;
    /// The bytes as JSON, for `FieldsOf<T>().Read`. Its references resolve through this file.
    FieldReader ReadJson();
    /// The settings file as JSON, or an empty object when there is none.
    FieldReader ReadSettings();
    /// Another file of the bundle, by its path from this one's folder, such as a model's buffer. Fails when missing.
    Bytes ReadNeighbour(std::string_view name);

    /// A reference is "[bundle:]file[/asset]"; see docs/content.md. It gives none when its bundle is not open.
    Ref<Object> Resolve(std::string_view reference, ObjectKind kind) override;
    template <class T>
    Ref<T> Find(std::string_view reference) {
        return Resolve(reference, ObjectKind::Of<T>()).template As<T>();
    }

    /// Makes an asset or a template part of the file, and names it: like the file unless `name` says otherwise. Add
    /// the main one of each class first.
    template <class T>
    Ref<T> Add(Ref<T> asset, std::string name = {}) {
        AddObject(asset, std::move(name));
        return asset;
    }
    std::vector<NamedAsset> TakeAssets() { return std::exchange(m_Assets, {}); }

private:
    void AddObject(const Ref<Object>& asset, std::string name);

    AssetStore& m_Store;
    std::string m_Path;
    Bytes m_Bytes;
    Purpose m_Purpose;
    ReadContext m_Context;
    ReadContext m_SettingsContext;
    std::optional<Json> m_Document;
    std::optional<Json> m_Settings;
    std::vector<NamedAsset> m_Assets;
};

}  // namespace engine
