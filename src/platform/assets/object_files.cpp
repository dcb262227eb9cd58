#include "platform/assets/object_files.h"

#include "platform/assets/asset_type.h"
#include "platform/scene/object_loader.h"

namespace engine {
namespace {

void LoadTemplateFile(AssetFile& file) {
    file.Add(LoadTemplate(file.ReadJson().GetJson(), file.GetName(), file.GetSource(), &file));
}

/// A scene is no asset, so only the packer loads one this way.
void CheckSceneFile(AssetFile& file) {
    for (const Ref<GameObject>& root : ReadSceneRoots(file)) DestroyImmediate(root);
}

const RegisterAssetType<GameObject> kTemplateFiles({std::string(kTemplateSuffix)}, LoadTemplateFile);
const RegisterAssetType<> kSceneFiles({std::string(kSceneSuffix)}, CheckSceneFile);

}  // namespace

std::vector<Ref<GameObject>> ReadSceneRoots(AssetFile& file) {
    return LoadSceneObjects(file.ReadJson().GetJson(), file.GetSource(), &file);
}

}  // namespace engine
