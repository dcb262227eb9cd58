#pragma once

#include <string_view>
#include <vector>

#include "platform/assets/asset_file.h"
#include "platform/scene/game_object.h"

// The content files that hold object trees.
namespace engine {

inline constexpr std::string_view kTemplateSuffix = ".template.json";
inline constexpr std::string_view kSceneSuffix = ".scene.json";

/// The roots of a scene file, as fresh templates.
std::vector<Ref<GameObject>> ReadSceneRoots(AssetFile& file);

}  // namespace engine
