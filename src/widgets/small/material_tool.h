#pragma once

#include <optional>

#include "platform/render/materials/material.h"
#include "platform/scene/common.h"

/// Lays a further material over the skinned meshes of a model, and takes it off again.
class MaterialTool {
public:
    /// From the package's "Material/" folder; none when it is missing.
    static Ref<engine::Material> LoadFromResource(const std::string& name);

    /// Also when it is there already. It stops at the first renderer whose object has a component of `filterType`.
    static void AddMaterial(const Ref<GameObject>& model, const Ref<engine::Material>& material,
                            std::optional<engine::ObjectKind> filterType = std::nullopt);
    /// Every occurrence.
    static void RemoveMaterial(const Ref<GameObject>& model, const Ref<engine::Material>& material);
};
