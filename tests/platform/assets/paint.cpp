#include "platform/assets/paint.h"

#include "platform/assets/asset_type.h"
#include "platform/base/strings.h"

using namespace engine;

namespace {

void LoadPaint(AssetFile& file) {
    FieldsOf<Paint>().Read(*file.Add(CreateAsset<Paint>()), file.ReadJson());
}

Bytes BakePalette(AssetFile& source) {
    return source.ReadNeighbour(source.GetName() + ".names");
}

void LoadPalette(AssetFile& file) {
    for (const std::string& name : Split(file.GetText(), ' ')) {
        FieldsOf<Paint>().Read(*file.Add(CreateAsset<Paint>(), name), file.ReadSettings());
    }
}

const RegisterAssetType<Paint> kPaintFiles({".paint.json"}, LoadPaint);
const RegisterAssetType<Paint> kPaletteFiles({".palette"}, LoadPalette, BakePalette);
const RegisterComponent<Painted> kPaintedType("Painted");

}  // namespace
