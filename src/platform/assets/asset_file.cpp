#include "platform/assets/asset_file.h"

#include "platform/assets/asset_store.h"
#include "platform/assets/asset_type.h"
#include "platform/base/error.h"
#include "platform/base/strings.h"

namespace engine {
namespace {

Json ParseContent(ByteView bytes, const std::string& source) {
    try {
        return ParseJson(AsText(bytes), source);
    } catch (const FormatError& error) {
        throw ContentError(error.what());
    }
}

}  // namespace

AssetFile::AssetFile(AssetStore& store, std::string path, Bytes bytes, Purpose purpose)
    : m_Store(store),
      m_Path(std::move(path)),
      m_Bytes(std::move(bytes)),
      m_Purpose(purpose),
      m_Context{.source = store.SourceOf(m_Path), .assets = this},
      m_SettingsContext{.source = m_Context.source + std::string(kSettingsSuffix), .assets = this} {}

AssetFile::~AssetFile() {
    for (const NamedAsset& asset : m_Assets) DestroyImmediate(asset.object);
}

std::string AssetFile::GetName() const {
    const std::string_view stem = AssetType::WithoutSuffix(m_Path);
    return std::string(stem.substr(stem.rfind('/') + 1));
}

void AssetFile::Fail(std::string_view problem) const {
    throw ContentError("{0}: {1}", GetSource(), problem);
}

std::string_view AssetFile::GetText() const {
    return WithoutByteOrderMark(AsText(m_Bytes));
}

FieldReader AssetFile::ReadJson() {
    if (!m_Document) m_Document = ParseContent(m_Bytes, GetSource());
    return {*m_Document, m_Context};
}

FieldReader AssetFile::ReadSettings() {
    if (!m_Settings) {
        const auto bytes = m_Store.ReadFile(m_Path + std::string(kSettingsSuffix), m_Purpose);
        m_Settings = bytes ? ParseContent(*bytes, m_SettingsContext.source) : Json::object();
    }
    return {*m_Settings, m_SettingsContext};
}

Bytes AssetFile::ReadNeighbour(std::string_view name) {
    const auto path = (std::filesystem::path(m_Path).parent_path() / name).lexically_normal();
    auto bytes = m_Store.ReadFile(path, m_Purpose);
    if (!bytes) Fail(Format("there is no file \"{0}\" beside it", name));
    return std::move(*bytes);
}

Ref<Object> AssetFile::Resolve(std::string_view reference, ObjectKind kind) {
    return m_Store.Resolve(AssetReference(reference, kind), *this);
}

void AssetFile::AddObject(const Ref<Object>& asset, std::string name) {
    if (name.empty()) name = GetName();
    asset->SetName(name);
    m_Assets.push_back({std::move(name), asset});
}

}  // namespace engine
