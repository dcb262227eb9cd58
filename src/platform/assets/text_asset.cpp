#include "platform/assets/text_asset.h"

#include "platform/assets/asset_type.h"
#include "platform/base/error.h"
#include "platform/base/json.h"
#include "platform/base/strings.h"

namespace engine {
namespace {

constexpr std::string_view kNameSuffix = ".bytes";

void LoadText(AssetFile& file) {
    std::string name = std::filesystem::path(file.GetPath()).filename();
    if (!name.ends_with(kNameSuffix)) name += kNameSuffix;
    file.Add(CreateAsset<TextAsset>(file.TakeBytes()), name);
}

Bytes CheckJson(AssetFile& source) {
    try {
        CheckJsonText(AsText(source.GetBytes()), source.GetSource());
    } catch (const FormatError& error) {
        throw ContentError(error.what());
    }
    return source.GetBytes();
}

const RegisterAssetType<TextAsset> kTextFiles({".lua", ".txt", ".pb", ".proto", ".bytes"}, LoadText);
const RegisterAssetType<TextAsset> kJsonFiles({".json"}, LoadText, CheckJson);

}  // namespace

std::string TextAsset::GetText() const {
    return std::string(WithoutByteOrderMark(AsText(m_Bytes)));
}

}  // namespace engine
