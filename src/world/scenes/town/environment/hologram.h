#pragma once

#include "platform/render/materials/material.h"
#include "platform/scene/common.h"

/// A material laid over a statue's body: the renderers of its active objects whose names contain "Body".
namespace Hologram {

/// Each call adds it once more.
void Add(const Ref<GameObject>& statueObj, const Ref<engine::Material>& material);
/// Takes the last material of that name off.
void Remove(const Ref<GameObject>& statueObj, std::string_view materialName);

}  // namespace Hologram
