#pragma once

#include <string>
#include <vector>

#include "platform/base/json.h"
#include "platform/scene/fields/asset_resolver.h"
#include "platform/scene/game_object.h"

// Builds object trees from their JSON form, which docs/scenes.md describes. On any fault they throw `ContentError`,
// naming `source` and the place in the document, and leave nothing behind.
namespace engine {

/// `document` is one object. Unless it has a "name", the root is called `name`.
Ref<GameObject> LoadTemplate(const Json& document, const std::string& name, const std::string& source,
                             AssetResolver* assets = nullptr);

/// `document` is {"objects": [...]}. The roots are templates until a scene adopts them.
std::vector<Ref<GameObject>> LoadSceneObjects(const Json& document, const std::string& source,
                                              AssetResolver* assets = nullptr);

}  // namespace engine
